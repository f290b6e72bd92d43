#pragma once
// A modal dialog inside the window: a dimmed scrim over the whole window and, in its middle, a
// white card with a title and a scrolling body. A tap on the scrim (outside the card) or Escape
// closes it without a result; done(result) closes it with one. It deletes itself once closed.
//
//     auto* d = new OverlayDialog(anchorWidget, "Select Weapon:");
//     d->body()->addWidget(...);
//     d->open();
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/image_component.h"

class QLabel;
class QFrame;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace qm::app {

class OverlayDialog : public QWidget {
    Q_OBJECT
public:
    // Covers the window of `anchor`. `titleKey` is a translation key; it follows the language.
    OverlayDialog(QWidget* anchor, const QString& titleKey);

    QVBoxLayout* body() const { return body_; }
    // Adds a choice to the body: a button `size` large with the picture of `path` on a raised
    // card `cardSide` square and the text of `name` (asked again when the language changes).
    // Pressing it runs `onChoose`, then closes the dialog with "user1".
    QPushButton* addChoice(const QSize& size, int cardSide, const QString& path, const PlaceholderSpec& spec,
                           std::function<QString()> name, std::function<void()> onChoose);
    QString titleText() const;
    QFrame* card() const { return card_; }
    void open();
    // Closes with `result` (choices close with "user1").
    void done(const QString& result);
    // Closes without a result, as a tap outside does.
    void dismiss();
    bool isOpen() const { return open_; }

signals:
    void finished(const QString& result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    void place();
    void retranslate();

    QString titleKey_;
    QFrame* card_;
    QLabel* title_;
    QScrollArea* scroll_;
    QWidget* content_;
    QVBoxLayout* body_;
    bool open_ = false;
};

}  // namespace qm::app
