#pragma once

#include "common/MessageSeam.h"

// The program's message boxes. A plain box carries the application title.
class QtMessageSeam final : public MessageSeam {
public:
    MessageAnswer show(MessageKind kind, const QString& text, MessageButtons buttons,
                       QWidget* parent) override;
};
