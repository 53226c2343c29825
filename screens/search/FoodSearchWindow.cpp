#include "screens/search/FoodSearchWindow.h"

#include "core/Tally.h"
#include "core/portion/PortionedRow.h"
#include "core/recipes/RecipeBook.h"
#include "screens/MenuButton.h"
#include "screens/ReadOnlyTable.h"
#include "screens/WindowNames.h"
#include "screens/look/FoodColumns.h"
#include "screens/look/ScreenColours.h"
#include "screens/look/ScreenFonts.h"
#include "screens/portion/BreakdownView.h"
#include "screens/portion/PortionControls.h"
#include "screens/search/FoodSearchModel.h"
#include "toolkit/Handler.h"
#include "toolkit/WindowRegistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedLayout>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The size it first comes up in; the layouts follow any other.
constexpr QSize ClientTwips{10800, 9600};

constexpr int CellPadding = 16;
// A class wider than this is cut short rather than squeeze the name.
constexpr int WidestClassCharacters = 12;

}  // namespace

FoodSearchWindow::FoodSearchWindow(WindowRegistry &windows, Tally &tally)
    : Window(WindowNames::FoodSearch, ClientTwips, ScreenColours::PaleYellow)
    , m_windows(windows)
    , m_tally(tally)
    , m_model(new FoodSearchModel(tally, this))
{
    setWindowTitle(QStringLiteral("食品検索"));
    setFont(ScreenFonts::gothic(ScreenFonts::Size::Small));
    addControls();
    connectControls();
    m_tableRead = tally.onFoodTableRead([this] { takeInFoodTable(); });
}

void FoodSearchWindow::addControls()
{
    auto *fieldLabel = new QLabel(QStringLiteral("検索(&S)"), this);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("searchField"));
    m_field->setPlaceholderText(QStringLiteral("品名や分類、読みの一部（空白で区切ると、すべての語を含むもの）"));
    m_field->setClearButtonEnabled(true);
    fieldLabel->setBuddy(m_field);
    m_foundCount = new QLabel(this);
    m_foundCount->setObjectName(QStringLiteral("foundCount"));

    // Without row numbers: they would be the table's slots.
    m_table = readOnlyTable(QStringLiteral("foundRows"), m_model, this);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // Widths are set when the table is read, never while the user types, so
    // the columns stand still; the name takes what is left.
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(FoodColumns::Name, QHeaderView::Stretch);
    const QFontMetrics metrics = m_table->fontMetrics();
    for (int column : {FoodColumns::Sugar, FoodColumns::Salt, FoodColumns::Kcal})
        header->resizeSection(column, metrics.horizontalAdvance(QStringLiteral("カロリー")) + CellPadding);

    m_noMatch = new QLabel(this);
    m_noMatch->setObjectName(QStringLiteral("noMatch"));
    m_noMatch->setTextFormat(Qt::PlainText);
    m_noMatch->setAlignment(Qt::AlignCenter);
    m_noMatch->setWordWrap(true);
    m_noMatch->setAutoFillBackground(true);
    m_noMatch->setBackgroundRole(QPalette::Base);
    m_noMatch->setFrameShape(QFrame::StyledPanel);

    m_status = new QLabel(QStringLiteral("行をダブルクリックするか、選んで Enter か「追加」で記録します。"), this);
    m_status->setObjectName(QStringLiteral("statusLine"));
    m_status->setTextFormat(Qt::PlainText);
    // A long food name takes a second line rather than widening the window.
    m_status->setWordWrap(true);
    m_add = new QPushButton(QStringLiteral("追加"), this);
    m_add->setObjectName(QStringLiteral("addButton"));
    m_add->setAutoDefault(false);
    m_add->setEnabled(false);
    m_portion = new PortionControls(this);
    m_breakdown = new BreakdownView(this);
    m_breakdown->setObjectName(QStringLiteral("breakdownPane"));
    // A height of its own, so that the list keeps still as the selection moves.
    m_breakdown->setFixedHeight(m_breakdown->fontMetrics().height() * 14);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(fieldLabel);
    searchRow->addWidget(m_field, 1);
    searchRow->addWidget(m_foundCount);
    auto *menu = MenuButton::make(m_windows, this);

    auto *countRow = new QHBoxLayout;
    countRow->addWidget(m_portion, 1);
    countRow->addWidget(m_add);
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(menu);
    statusRow->addWidget(m_status, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    m_listPlace = new QStackedLayout;
    m_listPlace->addWidget(m_table);
    m_listPlace->addWidget(m_noMatch);
    layout->addLayout(m_listPlace, 1);
    layout->addWidget(m_breakdown);
    layout->addLayout(countRow);
    layout->addLayout(statusRow);

    QWidget::setTabOrder(m_field, m_table);
    QWidget::setTabOrder(m_table, m_portion->amountField());
    QWidget::setTabOrder(m_portion->amountField(), m_portion->brothField());
    QWidget::setTabOrder(m_portion->brothField(), m_add);
    QWidget::setTabOrder(m_add, menu);
    m_field->setFocus(Qt::OtherFocusReason);
    showFoundCount();
}

void FoodSearchWindow::connectControls()
{
    connect(m_field, &QLineEdit::textChanged, this, &FoodSearchWindow::follow);
    connect(m_field, &QLineEdit::returnPressed, this, [this] { countAsHandler(selectedSlot()); });
    connect(m_table, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { countAsHandler(m_model->slotAt(index.row())); });
    const auto enableAdd = [this] { m_add->setEnabled(selectedSlot() >= 0); };
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, enableAdd);
    connect(m_model, &QAbstractItemModel::modelReset, this, enableAdd);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FoodSearchWindow::showBreakdown);
    connect(m_model, &QAbstractItemModel::modelReset, this, &FoodSearchWindow::showBreakdown);
    connect(m_portion, &PortionControls::portionChanged, this, &FoodSearchWindow::showBreakdown);
    connect(m_portion, &PortionControls::countRequested, this, [this] { countAsHandler(selectedSlot()); });
    Handler::bind(m_add, &QPushButton::clicked, m_windows, [this] {
        if (const int slot = selectedSlot(); slot >= 0)
            count(slot);
    });
    m_field->installEventFilter(this);
    m_table->installEventFilter(this);
}

void FoodSearchWindow::load()
{
    // Read here only when no category page has read the table in this run;
    // the read is then heard like any other and fills the list.
    if (m_tally.FoodCount().has_value())
        takeInFoodTable();
    else
        m_tally.readFoodTable();
}

void FoodSearchWindow::takeInFoodTable()
{
    // A reload may put other foods in the same slots: the selection goes.
    m_model->takeInFoodTable();
    fitClassColumn();
    showFoundCount();
}

void FoodSearchWindow::fitClassColumn()
{
    const QFontMetrics metrics = m_table->fontMetrics();
    int widest = metrics.horizontalAdvance(QStringLiteral("分類"));
    for (const QString &foodClass : m_model->foodClasses())
        widest = std::max(widest, metrics.horizontalAdvance(foodClass));
    widest = std::min(widest, metrics.horizontalAdvance(QString(WidestClassCharacters, QChar(u'あ'))));
    m_table->horizontalHeader()->resizeSection(FoodColumns::Class, widest + CellPadding);
}

void FoodSearchWindow::follow(const QString &query)
{
    const int selected = selectedSlot();
    m_model->setQuery(query);
    if (selected >= 0)
        selectSlot(selected);
    showFoundCount();
}

void FoodSearchWindow::showFoundCount()
{
    m_foundCount->setText(QStringLiteral("%1 / %2 件").arg(m_model->rowCount()).arg(m_model->foodRowCount()));
    showNoMatch();
}

void FoodSearchWindow::showNoMatch()
{
    // The words as typed, between blanks of any width.
    const QStringList words = m_field->text().split(
        QRegularExpression(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption), Qt::SkipEmptyParts);
    const bool nothingFound = m_model->rowCount() == 0 && m_model->foodRowCount() > 0 && !words.isEmpty();
    if (nothingFound) {
        m_noMatch->setText(QStringLiteral("「%1」を含む食品は見つかりませんでした。\n"
                                          "品名の一部か、その読み（ひらがな・カタカナ）を入れてみてください。")
                               .arg(words.join(QStringLiteral("」「"))));
    }
    // The table keeps the focus it had: the label takes none.
    const bool tableHadFocus = m_table->hasFocus();
    m_listPlace->setCurrentWidget(nothingFound ? static_cast<QWidget *>(m_noMatch) : m_table);
    if (nothingFound && tableHadFocus)
        m_field->setFocus(Qt::OtherFocusReason);
}

int FoodSearchWindow::selectedSlot() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : m_model->slotAt(rows.first().row());
}

void FoodSearchWindow::selectSlot(int slot)
{
    const int row = m_model->rowOfSlot(slot);
    if (row < 0)
        return;
    const QModelIndex index = m_model->index(row, FoodColumns::Name);
    m_table->setCurrentIndex(index);
    m_table->scrollTo(index);
}

void FoodSearchWindow::enterTable()
{
    if (m_model->rowCount() == 0)
        return;
    if (selectedSlot() < 0)
        m_table->setCurrentIndex(m_model->index(0, FoodColumns::Name));
    m_table->setFocus(Qt::TabFocusReason);
}

void FoodSearchWindow::countAsHandler(int slot)
{
    if (slot < 0)
        return;
    Handler::run(m_windows, [this, slot] { count(slot); });
}

void FoodSearchWindow::count(int slot)
{
    // A factor that cannot be counted counts nothing; the reason is beside it.
    const std::optional<Portion> portion = m_portion->portion();
    if (!portion) {
        m_portion->setFocus(Qt::OtherFocusReason);
        return;
    }
    const RecipeEntry *recipe = portion->brothLeft() == Broth::Left::None ? nullptr : m_tally.recipeOf(slot);
    const PortionedRow counted(m_tally.foodTable().row(slot), *portion, recipe);
    m_tally.countRow(slot, *portion);
    const FoodRow row = counted.row();
    m_status->setText(m_countNotes.noteCount({row.foodClass().toString(), row.name().toString(), row.sugar().toString(),
                                              row.salt().toString(), row.kcal().toString()},
                                             QTime::currentTime()));
    m_portion->reset();
}

void FoodSearchWindow::showBreakdown()
{
    const int slot = selectedSlot();
    if (slot < 0) {
        m_portion->setBrothApplies(false);
        m_breakdown->showNoRow();
        return;
    }
    const RecipeEntry *recipe = m_tally.recipeOf(slot);
    m_portion->setBrothApplies(recipe && recipe->hasBroth());
    m_breakdown->showRow(m_tally.foodTable().row(slot), m_portion->portion().value_or(Portion()), m_tally.recipeBook());
}

bool FoodSearchWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == m_field && fieldKey(key->key()))
            return true;
        if (watched == m_table && tableKey(key))
            return true;
    }
    return Window::eventFilter(watched, event);
}

bool FoodSearchWindow::fieldKey(int key)
{
    switch (key) {
    case Qt::Key_Down:
        enterTable();
        return true;
    case Qt::Key_Escape:
        m_field->clear();
        return true;
    default:
        return false;
    }
}

bool FoodSearchWindow::tableKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        countAsHandler(selectedSlot());
        return true;
    case Qt::Key_Escape:
        m_field->clear();
        m_field->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_Up:
        if (m_table->currentIndex().row() > 0)
            return false;
        m_field->setFocus(Qt::BacktabFocusReason);
        return true;
    default:
        break;
    }
    // Typing goes to the field, also while the table has the focus.
    const QString text = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool typed = !text.isEmpty() && text.front().isPrint();
    if (command || (!typed && event->key() != Qt::Key_Backspace))
        return false;
    m_field->setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(m_field, event);
    return true;
}

void FoodSearchWindow::showEvent(QShowEvent *event)
{
    Window::showEvent(event);
    m_field->setFocus(Qt::OtherFocusReason);
}
