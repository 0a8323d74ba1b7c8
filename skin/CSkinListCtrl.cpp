// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/CSkinListCtrl.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "skin/COffscreenDC.h"
#include "skin/CSkinHScrollBar.h"
#include "skin/CSkinHeaderCtrl.h"
#include "skin/CSkinVScrollBar.h"
#include "skin/DialogUnits.h"
#include "skin/SkinFonts.h"

namespace {

// Both the delegate and the palette use these, so selected rows look the same whatever the style
// draws.
const QColor kSelectedText(0, 0, 0);
const QColor kSelectedBackground(190, 190, 190);
// The width of the vertical bar and the height of the horizontal one.
constexpr int kBarThickness = 14;

// A report row is the font's cell height and one pixel of space.
int RowHeightFor(const QFont& font) { return tarvix::skin::CellHeight(font) + 1; }

// Draws a selected row's cells in the list's own selected colours instead of the
// style's highlight, with no focus or hover look. Only the drawing changes: the row
// stays selected for the program.
class SelectedRowDelegate final : public QStyledItemDelegate {
 public:
  // The list parents the delegate, so the delegate goes with the list; the pointer is kept only to
  // read the row height.
  explicit SelectedRowDelegate(CSkinListCtrl* list) : QStyledItemDelegate(list), list_(list) {}

  // Rows are as tall as the list view the layout was drawn for makes them.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The height comes from the list, not from the cell's contents, so every row follows the list
    // font.
    return {QStyledItemDelegate::sizeHint(option, index).width(), list_->RowHeight()};
  }

 protected:
  // Focus and hover looks are always removed. For a selected cell, the Selected flag is cleared so
  // the style draws no highlight, and the grey background and black text are set instead.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (!(option->state & QStyle::State_Selected)) return;
    option->state &= ~QStyle::State_Selected;
    option->backgroundBrush = kSelectedBackground;
    option->palette.setColor(QPalette::Text, kSelectedText);
  }

 private:
  const CSkinListCtrl* list_;
};

// The numbers are the scroll bars' request values: line back, line forward, page back, page
// forward. Any other value does nothing.
QAbstractSlider::SliderAction ActionFor(int request) {
  switch (request) {
    case 0: return QAbstractSlider::SliderSingleStepSub;
    case 1: return QAbstractSlider::SliderSingleStepAdd;
    case 2: return QAbstractSlider::SliderPageStepSub;
    case 3: return QAbstractSlider::SliderPageStepAdd;
    default: return QAbstractSlider::SliderNoAction;
  }
}

}  // namespace

// The header is created with the list as its parent and installed in place of the default one.
CSkinListCtrl::CSkinListCtrl(QWidget* parent)
    : QTreeWidget(parent), header_(new CSkinHeaderCtrl(this)) {
  setHeader(header_);
  // The list starts with no columns; InsertColumn adds each one.
  setColumnCount(0);
  // No expand decorations and no expanding, so the tree behaves as a flat list.
  setRootIsDecorated(false);
  setItemsExpandable(false);
  // Every row has the same height, which lets the view size all rows from one.
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Scrolling by whole rows makes the scroll position the index of the top row.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // The horizontal position counts pixels, which the horizontal bar's drag and ScrollBy rely on.
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new SelectedRowDelegate(this));
  // Taken from the font at construction; changeEvent recomputes it when the font changes.
  rowHeight_ = RowHeightFor(font());
  QPalette p = palette();
  // Where a style paints a selection of its own, it is the same light grey.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Highlight, kSelectedBackground);
    p.setColor(group, QPalette::HighlightedText, kSelectedText);
  }
  // A white base to match the white the list paints under its rows.
  p.setColor(QPalette::Base, Qt::white);
  setPalette(p);
}

CSkinListCtrl::~CSkinListCtrl() {
  // The bars belong to the parent but live only as long as the list.
  delete vbar_;
  // The pointers are guarded, so if the parent has already destroyed the bars, both are null and
  // the deletes do nothing.
  delete hbar_;
}

// The whole title list is rebuilt with the new title in place. With titles A and B, inserting X at
// 1 gives A, X, B and three columns, and column 1 gets the width.
void CSkinListCtrl::InsertColumn(int column, const QString& title, int widthPixels) {
  QStringList titles;
  for (int c = 0; c < columnCount(); ++c) titles << headerItem()->text(c);
  titles.insert(column, title);
  setColumnCount(static_cast<int>(titles.size()));
  setHeaderLabels(titles);
  setColumnWidth(column, widthPixels);
}

// Whole rows are selected, and the focus shows across all columns.
void CSkinListCtrl::SetFullRowSelect(bool on) {
  setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  setAllColumnsShowFocus(on);
}

// Sets the text colour for every colour group of the palette.
void CSkinListCtrl::SetTextColor(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Text, colour);
  setPalette(p);
}

// An item created with the list as its parent is appended as a top-level row, so the returned
// index is the new row count less one.
int CSkinListCtrl::InsertItem(const QString& text) {
  auto* item = new QTreeWidgetItem(this);
  item->setText(0, text);
  return indexOfTopLevelItem(item);
}

void CSkinListCtrl::SetItemText(int row, int column, const QString& text) {
  // A row out of range has no item, and nothing changes.
  if (QTreeWidgetItem* item = topLevelItem(row)) item->setText(column, text);
}

QString CSkinListCtrl::GetItemText(int row, int column) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  return item ? item->text(column) : QString();
}

bool CSkinListCtrl::IsRowSelected(int row) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  // A missing row counts as not selected.
  return item && item->isSelected();
}

// With per-item scrolling, the vertical value is the index of the top row.
int CSkinListCtrl::GetTopIndex() const { return verticalScrollBar()->value(); }

void CSkinListCtrl::AttachScrollBars() {
  // A second call, or a call before the list has a parent, does nothing.
  if (vbar_ || !parentWidget()) return;
  // The built-in bars are hidden but still hold the range and value that ScrollPosition,
  // ScrollLimit and SendScroll use.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  vbar_ = new CSkinVScrollBar(parentWidget());
  hbar_ = new CSkinHScrollBar(parentWidget());
  for (CSkinScrollBar* bar :
       {static_cast<CSkinScrollBar*>(vbar_), static_cast<CSkinScrollBar*>(hbar_)}) {
    bar->SetList(this);
    bar->setProperty(tarvix::skin::kControlIdProperty, 0xFFFF);
    // Each bar is visible only if the list itself has not been hidden explicitly.
    bar->setVisible(!isHidden());
  }
  PlaceScrollBars();
}

CSkinVScrollBar* CSkinListCtrl::VerticalBar() const { return vbar_; }
CSkinHScrollBar* CSkinListCtrl::HorizontalBar() const { return hbar_; }

// For a list at (10, 20) sized 200 by 100, the vertical bar goes to (210, 20) at 14 by 99 and the
// horizontal one to (10, 120) at 198 by 14. Both are then synchronised, because their thumb travel
// depends on their size.
void CSkinListCtrl::PlaceScrollBars() {
  if (!vbar_) return;
  const QRect frame = geometry();  // in the parent's coordinates, like the bars
  const int left = frame.x();
  const int top = frame.y();
  const int right = frame.x() + frame.width();
  const int bottom = frame.y() + frame.height();
  vbar_->setGeometry(right, top, kBarThickness, bottom - top - 1);
  hbar_->setGeometry(left, bottom, right - left - 2, kBarThickness);
  hbar_->Synchronise();
  vbar_->Synchronise();
}

void CSkinListCtrl::SynchroniseBars() {
  // Before AttachScrollBars there are no bars to move.
  if (!vbar_) return;
  vbar_->Synchronise();
  hbar_->Synchronise();
}

int CSkinListCtrl::ScrollPosition(Qt::Orientation direction) const {
  // Vertical positions count rows and horizontal ones count pixels.
  return (direction == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar())->value();
}

int CSkinListCtrl::ScrollLimit(Qt::Orientation direction) const {
  // The maximum is 0 when everything fits, which the bars treat as nothing to scroll.
  return (direction == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar())->maximum();
}

void CSkinListCtrl::SendScroll(Qt::Orientation direction, int request) {
  (direction == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar())
      ->triggerAction(ActionFor(request));
}

void CSkinListCtrl::ScrollBy(int dx, int dy) {
  // dx is in pixels. dy is turned into whole rows with the division truncating: with 17-pixel
  // rows, 40 moves 2 rows and 10 moves none. With no rows there is no vertical scroll, and
  // setValue keeps the result inside the range.
  if (dx != 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
  const int rowHeight = FirstRowHeight();
  if (dy != 0 && rowHeight > 0)
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy / rowHeight);
}

int CSkinListCtrl::FirstRowHeight() const {
  // 0 for an empty list, which makes ScrollBy skip vertical scrolling.
  return GetItemCount() > 0 ? rowHeight(model()->index(0, 0)) : 0;
}

void CSkinListCtrl::paintEvent(QPaintEvent* event) {
  QWidget* surface = viewport();
  COffscreenDC offscreen(surface, surface->rect());
  QPainter& painter = offscreen.Painter();
  // The viewport is filled white through the off-screen surface, and the bars are synchronised on
  // each paint so they follow scrolling from any source. Only the region being updated is then
  // drawn.
  painter.fillRect(surface->rect(), Qt::white);
  SynchroniseBars();
  drawTree(&painter, event->region());
}

void CSkinListCtrl::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  // Cell by cell through the delegate: the style's own row drawing would lay its
  // selection look (a gradient in some styles) under the row's grey.
  QStyleOptionViewItem cell = option;
  // Columns are walked in visual order. Each cell gets its column's rect and its own selected
  // state from the selection model, and the delegate then turns that state into the grey look.
  for (int visual = 0; visual < header()->count(); ++visual) {
    const int column = header()->logicalIndex(visual);
    if (header()->isSectionHidden(column)) continue;
    const QModelIndex at = index.siblingAtColumn(column);
    cell.rect = QRect(columnViewportPosition(column), option.rect.y(), columnWidth(column),
                      option.rect.height());
    cell.state.setFlag(QStyle::State_Selected, selectionModel()->isSelected(at));
    itemDelegateForIndex(at)->paint(painter, cell, at);
  }
}

void CSkinListCtrl::mouseReleaseEvent(QMouseEvent* event) {
  // The base runs first, so the selection has already moved when Clicked is emitted; only the left
  // button emits it.
  QTreeWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit Clicked();
}

void CSkinListCtrl::wheelEvent(QWheelEvent* event) {
  // The bars are synchronised before the wheel scroll; the paint that follows synchronises them
  // again.
  SynchroniseBars();
  QTreeWidget::wheelEvent(event);
}

void CSkinListCtrl::keyPressEvent(QKeyEvent* event) {
  // Key presses that move the selection also scroll, so the bars are synchronised here as for the
  // wheel.
  SynchroniseBars();
  QTreeWidget::keyPressEvent(event);
}

void CSkinListCtrl::keyReleaseEvent(QKeyEvent* event) {
  SynchroniseBars();
  QTreeWidget::keyReleaseEvent(event);
}

void CSkinListCtrl::changeEvent(QEvent* event) {
  // Recomputed before the base handles the change, so row sizes asked for afterwards use the new
  // font.
  if (event->type() == QEvent::FontChange) rowHeight_ = RowHeightFor(font());
  QTreeWidget::changeEvent(event);
}

void CSkinListCtrl::moveEvent(QMoveEvent* event) {
  QTreeWidget::moveEvent(event);
  // The bars stand outside the list, so they are placed again after every move.
  PlaceScrollBars();
}

void CSkinListCtrl::resizeEvent(QResizeEvent* event) {
  QTreeWidget::resizeEvent(event);
  // Placed again after every resize, which also changes the thumb travel.
  PlaceScrollBars();
}

void CSkinListCtrl::showEvent(QShowEvent* event) {
  QTreeWidget::showEvent(event);
  if (vbar_) {
    // The bars are shown again with the list.
    vbar_->show();
    hbar_->show();
  }
}

void CSkinListCtrl::hideEvent(QHideEvent* event) {
  QTreeWidget::hideEvent(event);
  // Only a list hidden by itself takes its bars along; a hidden window hides all.
  if (vbar_ && isHidden()) {
    vbar_->hide();
    hbar_->hide();
  }
}
