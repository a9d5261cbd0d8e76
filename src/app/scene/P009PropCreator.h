#pragma once

class QMBase;

// Builds the room's props from the room-prop table: a picture for the rows of type "sprite",
// a skeleton for every other row, either the prop itself or its icon in the prop box.
namespace P009PropCreator {

// The prop of `page` and `item` (key "001_012" for page 1, item 12); null and a log line when
// the table has no such row or its file cannot be read.
QMBase* create(int page, int item, bool icon);

}  // namespace P009PropCreator
