// The method as it stands before a tagged method text is read, copied whole and put back whole when
// the reader refuses the text: record, program levels, measured runs, library record, work records
// and the record of the values a reading writes beside them.
#include "state/method_snapshot.h"

#include "state/beside_record.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/slot_roles.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
namespace {

// A copy of a stretch of plain data, taken and put back in pieces of 4 KB. Most of the record's
// tables hold only zeros (nothing has written them): such a piece is noted, not copied, and put back
// by clearing it should it hold anything then. A piece that is as copied is not written again, so the
// putting back writes no page that the reading left alone.
class byte_copy {
public:
    byte_copy(void* at, std::size_t size) : at_(static_cast<std::byte*>(at)), size_(size) {
        for (std::size_t from = 0; from < size_; from += piece) {
            const std::size_t n = std::min(piece, size_ - from);
            if (!all_zero(at_ + from, n)) {
                copied_from_.push_back(from);
                bytes_.insert(bytes_.end(), at_ + from, at_ + from + n);
            }
        }
    }
    template <class T> explicit byte_copy(T& block) : byte_copy(&block, sizeof(T)) {
        static_assert(std::is_trivially_copyable_v<T>);
    }

    void put_back() const {
        const std::byte* copy = bytes_.data();
        std::size_t next = 0; // the next copied piece
        for (std::size_t from = 0; from < size_; from += piece) {
            const std::size_t n = std::min(piece, size_ - from);
            if (next < copied_from_.size() && copied_from_[next] == from) {
                if (std::memcmp(at_ + from, copy, n) != 0)
                    std::memcpy(at_ + from, copy, n);
                copy += n;
                ++next;
            } else if (!all_zero(at_ + from, n)) {
                std::memset(at_ + from, 0, n);
            }
        }
    }

private:
    static constexpr std::size_t piece = 4096;
    static bool all_zero(const std::byte* p, std::size_t n) {
        static constexpr std::byte zeros[piece]{};
        return std::memcmp(p, zeros, n) == 0;
    }

    std::byte* at_;
    std::size_t size_;
    std::vector<std::size_t> copied_from_; // offsets of the pieces copied, rising
    std::vector<std::byte> bytes_;         // the copied pieces, one after the other
};

std::byte* bytes_of(void* p) {
    return static_cast<std::byte*>(p);
}

} // namespace

struct method_snapshot::kept {
    explicit kept(const values_beside_record& now) : beside(now) {}

    std::vector<byte_copy> blocks;
    std::string merge_lib, design_lib; // the record's two texts of any length, kept as text
    values_beside_record beside;       // the values beside the record, whole
};

method_snapshot::method_snapshot() : kept_(std::make_unique<kept>(beside_record)) {
    common_stuff& cs = *engine_state;
    auto& blocks = kept_->blocks;

    // The record whole, but for its retention models, which hold every slot of every library
    // condition (most of the record): of those, the two tables a method text's compounds carry, for
    // the two slots a text describes.
    std::byte* record = bytes_of(&cs);
    std::byte* models = bytes_of(static_cast<lc_retention_model_fields*>(&cs));
    const std::size_t models_end =
        static_cast<std::size_t>(models - record) + sizeof(lc_retention_model_fields);
    blocks.emplace_back(record, static_cast<std::size_t>(models - record));
    blocks.emplace_back(record + models_end, sizeof(common_stuff) - models_end);
    for (const int s : {original_slot, translated_slot}) {
        blocks.emplace_back(cs.lcs[s]);
        blocks.emplace_back(cs.lcw[s]);
    }
    kept_->merge_lib = cs.merge_lib.str();
    kept_->design_lib = cs.design_lib.str();

    // The blocks beside the record that a reading writes.
    blocks.emplace_back(*method_table);
    blocks.emplace_back(*measured_runs);
    blocks.emplace_back(*measured_peaks);
    blocks.emplace_back(*library_record);
    blocks.emplace_back(*column_setup);
    blocks.emplace_back(*solve_settings);
    blocks.emplace_back(*program_record);
    blocks.emplace_back(*gc_work_record);
}

method_snapshot::~method_snapshot() = default;

void method_snapshot::restore() const {
    common_stuff& cs = *engine_state;
    // The texts of any length stay on their own heap strings: the bytes put back would name the
    // strings of the copy's time.
    std::string* const merge_text = cs.merge_lib.text;
    std::string* const design_text = cs.design_lib.text;
    for (const byte_copy& b : kept_->blocks)
        b.put_back();
    cs.merge_lib.text = merge_text;
    cs.design_lib.text = design_text;
    cs.merge_lib = kept_->merge_lib;
    cs.design_lib = kept_->design_lib;
    beside_record = kept_->beside;
}

} // namespace engine
