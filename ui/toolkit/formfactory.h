// Form factory: the side windows (ln k plot, glossary, page composer, restrictor calculator) are
// made here and owned here until the factory ends or the window is freed; closing one hides it.
#pragma once

#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

namespace toolkit {

class FormFactory {
public:
    FormFactory() = default;
    FormFactory(const FormFactory&) = delete;
    FormFactory& operator=(const FormFactory&) = delete;
    ~FormFactory() { clear(); }

    // Makes a new window of class F (a top-level window: no parent); every call makes another.
    template <class F> F* create() {
        auto form = std::make_unique<F>();
        F* raw = form.get();
        forms_.push_back(std::move(form));
        return raw;
    }

    // The window of class F made last and not freed, or nullptr.
    template <class F> F* last() const {
        for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
            if (auto* form = dynamic_cast<F*>(it->get()))
                return form;
        return nullptr;
    }

    // Frees one window made here; false when the factory does not own it.
    bool destroy(QWidget* form) {
        auto it =
            std::find_if(forms_.begin(), forms_.end(), [form](const auto& f) { return f.get() == form; });
        if (it == forms_.end())
            return false;
        forms_.erase(it);
        return true;
    }

    int count() const { return static_cast<int>(forms_.size()); }

    // Frees every window, newest first.
    void clear() {
        while (!forms_.empty())
            forms_.pop_back();
    }

private:
    std::vector<std::unique_ptr<QWidget>> forms_;
};

} // namespace toolkit
