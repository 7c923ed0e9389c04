/*
 * Holds a non-negative integer as 64-bit limbs, least significant first, with zero stored as no
 * limbs at all. The constructor splits a 128-bit factor into limbs, multiplyByPower repeats
 * single-limb multiplications, and compare orders two numbers by their limb count and then from
 * the top limb down.
 */
#include "loan/lender/PowerProduct.h"

// A factor of 0 leaves the vector empty, and every multiplication keeps it zero.
PowerProduct::PowerProduct(unsigned __int128 factor) {
    while (factor != 0) {
        m_limbs.push_back(static_cast<std::uint64_t>(factor));
        factor >>= 64;
    }
}

void PowerProduct::multiplyBy(std::uint64_t factor) {
    unsigned __int128 carry = 0;
    for (std::uint64_t& limb : m_limbs) {
        // A 64×64-bit product plus a carry below 2^64 always fits in 128 bits.
        carry += static_cast<unsigned __int128>(limb) * factor;
        limb = static_cast<std::uint64_t>(carry);
        carry >>= 64;
    }
    if (carry != 0) {
        // A carry left after the top limb becomes a new top limb, so there are still no leading
        // zero limbs.
        m_limbs.push_back(static_cast<std::uint64_t>(carry));
    }
}

void PowerProduct::multiplyByPower(std::uint32_t base, std::int64_t exponent) {
    if (m_limbs.empty() || base == 1) {
        return;
    }
    if (base == 0) {
        if (exponent > 0) {
            m_limbs.clear();
        }
        return;
    }
    // As many factors of the base at once as a limb holds.
    std::uint64_t packed = 1;
    int perStep = 0;
    // Packs as many factors of the base as fit in one limb. For base 10 this is 19, since 10^19
    // fits below 2^64 but 10^20 does not.
    while (packed <= UINT64_MAX / base) {
        packed *= base;
        ++perStep;
    }
    for (; exponent >= perStep; exponent -= perStep) {
        multiplyBy(packed);
    }
    std::uint64_t rest = 1;
    for (; exponent > 0; --exponent) {
        rest *= base;
    }
    if (rest != 1) {
        multiplyBy(rest);
    }
}

int compare(const PowerProduct& a, const PowerProduct& b) {
    // Comparing limb counts first relies on there being no leading zero limbs.
    if (a.m_limbs.size() != b.m_limbs.size()) {
        return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
    }
    for (auto i = a.m_limbs.size(); i-- > 0;) {
        if (a.m_limbs[i] != b.m_limbs[i]) {
            return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
        }
    }
    return 0;
}
