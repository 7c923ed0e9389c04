// Writes the pseudo-translation of a Qt Linguist file: each message of the
// source file, with its pseudo text as the finished translation.
//   dawnpath-pseudotranslate SOURCE.ts PSEUDO.ts
#include "PseudoText.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

struct Message {
    QString source;
    QString comment;
    bool numerus = false;
};

struct Context {
    QString name;
    QList<Message> messages;
};

// Goes through every start element in document order. A context element opens a new Context, and
// the name, message, source and comment elements that follow attach to the last context and its
// last message, so each source must come after its own message tag. Elements before the first
// context are ignored. Elements other than TS and these five are skipped whole, so existing
// translations and locations are dropped.
QList<Context> readContexts(QXmlStreamReader& xml) {
    QList<Context> contexts;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = xml.name();
        if (name == u"context") {
            contexts.append(Context{});
        } else if (name == u"name" && !contexts.isEmpty()) {
            contexts.last().name = xml.readElementText();
        } else if (name == u"message" && !contexts.isEmpty()) {
            Message message;
            message.numerus =
                xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
            contexts.last().messages.append(message);
        } else if (name == u"source" && !contexts.isEmpty() &&
                   !contexts.last().messages.isEmpty()) {
            contexts.last().messages.last().source = xml.readElementText();
        } else if (name == u"comment" && !contexts.isEmpty() &&
                   !contexts.last().messages.isEmpty()) {
            contexts.last().messages.last().comment = xml.readElementText();
        } else if (name != u"TS") {
            // Skipping the whole element keeps any name or source tags nested inside it from being
            // taken for a context's or a message's.
            xml.skipCurrentElement();
        }
    }
    return contexts;
}

// Rebuilds the file from the parsed contexts only, with the language set to en. Each translation
// element gets no type attribute, so Linguist counts it as finished.
void writeContexts(QXmlStreamWriter& xml, const QList<Context>& contexts) {
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    for (const Context& context : contexts) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context.name);
        for (const Message& message : context.messages) {
            xml.writeStartElement(QStringLiteral("message"));
            if (message.numerus) {
                xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            }
            xml.writeTextElement(QStringLiteral("source"), message.source);
            if (!message.comment.isEmpty()) {
                xml.writeTextElement(QStringLiteral("comment"), message.comment);
            }
            xml.writeStartElement(QStringLiteral("translation"));
            if (message.numerus) {
                // English has two forms: one, and every other count.
                for (int form = 0; form < 2; ++form) {
                    xml.writeTextElement(QStringLiteral("numerusform"), pseudoText(message.source));
                }
            } else {
                xml.writeCharacters(pseudoText(message.source));
            }
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
}

} // namespace

// Returns 2 for a wrong argument count and 1 for any read, parse or write failure.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE.ts PSEUDO.ts\n", argv[0]);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(in.errorString()));
        return 1;
    }
    QXmlStreamReader reader(&in);
    const QList<Context> contexts = readContexts(reader);
    // When parsing fails, the contexts read so far are thrown away and nothing is written.
    if (reader.hasError()) {
        std::fprintf(stderr, "%s:%lld: %s\n", argv[1], static_cast<long long>(reader.lineNumber()),
                     qPrintable(reader.errorString()));
        return 1;
    }
    // QSaveFile writes to a temporary file and replaces PSEUDO.ts only on commit, so a failed run
    // leaves any earlier output as it was.
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    QXmlStreamWriter writer(&out);
    writeContexts(writer, contexts);
    // When the writer reports an error, commit is not reached and the temporary file is discarded.
    if (writer.hasError() || !out.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
