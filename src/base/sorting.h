#pragma once

// Sorts [first, last) by insertion: stable, and with no buffer, for the
// short lists most sorts of names meet.
template <class T, class Less>
void insertion_sort(T* first, T* last, Less less) {
  for (T* i = first + 1; i < last; i++) {
    T moved = *i;
    T* j = i;
    for (; j > first && less(moved, j[-1]); j--) *j = j[-1];
    *j = moved;
  }
}
