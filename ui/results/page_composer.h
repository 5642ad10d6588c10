// The page composer: a window that is never shown. Its creation lays out the picture its caller put
// on the clipboard (a copied area of the main window), a footer band and the maker's logo, and puts
// the composed page back on the clipboard; the caller frees it at once.
#pragma once

#include "toolkit/form.h"

#include <memory>

namespace Ui {
class TForm6;
}

class TForm6 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    Ui::TForm6* form() const { return ui_.get(); }

    // Composes the page from the clipboard and replaces the clipboard picture by it; runs at creation.
    void FormCreate(QObject* sender);

private:
    std::unique_ptr<Ui::TForm6> ui_;
};
