#pragma once

// The sort whose order of equal elements callers may see: it is not stable, but always the same.
//
// A comparator takes two elements, and returns either whether the first goes before the second, or a
// number or ordering that is negative when it does. The sort ends and stays within bounds whatever the
// comparator answers. It neither recurses nor allocates.

#include "vexo/Errors.h"

#include <span>
#include <type_traits>
#include <utility>

namespace Vexo {

/// The elements' own order. Pointers go by address.
struct CAscending {
    template<class T>
    bool operator()(const T& left, const T& right) const
    {
        return left < right;
    }
};

template<class T>
void Swap(T& left, T& right)
{
    using std::swap;
    swap(left, right);
}

namespace Detail {

template<class TCompare, class T>
bool GoesBefore(TCompare& compare, const T& left, const T& right)
{
    if constexpr (std::is_same_v<decltype(compare(left, right)), bool>) {
        return compare(left, right);
    } else {
        return compare(left, right) < 0;
    }
}

} // namespace Detail

template<class T, class TCompare = CAscending>
void SortThree(T& first, T& second, T& third, TCompare&& compare = {})
{
    const bool isSecondEarly = Detail::GoesBefore(compare, second, first);
    const bool isThirdEarly = Detail::GoesBefore(compare, third, second);
    if (isSecondEarly && isThirdEarly) {
        Vexo::Swap(first, third);
    } else if (isSecondEarly) {
        Vexo::Swap(first, second);
        if (Detail::GoesBefore(compare, third, second)) {
            Vexo::Swap(second, third);
        }
    } else if (isThirdEarly) {
        Vexo::Swap(second, third);
        if (Detail::GoesBefore(compare, second, first)) {
            Vexo::Swap(first, second);
        }
    }
}

/// For short runs: moves the last of the largest elements to the end, again and again.
template<class T, class TCompare = CAscending>
void SelectionSort(T* elements, int count, TCompare&& compare = {})
{
    if (count == 2) {
        if (Detail::GoesBefore(compare, elements[1], elements[0])) {
            Vexo::Swap(elements[0], elements[1]);
        }
        return;
    }
    if (count == 3) {
        SortThree(elements[0], elements[1], elements[2], compare);
        return;
    }
    for (int last = count - 1; last > 0; last--) {
        int largest = last;
        for (int i = last - 1; i >= 0; i--) {
            if (Detail::GoesBefore(compare, elements[largest], elements[i])) {
                largest = i;
            }
        }
        if (largest != last) {
            Vexo::Swap(elements[largest], elements[last]);
        }
    }
}

/// Splits at least three elements around the median of the first, the middle and the last one. Returns an
/// index: no element before it is larger than the one there, and none after it is smaller.
template<class T, class TCompare = CAscending>
int QuickSortPartition(T* elements, int count, TCompare&& compare = {})
{
    const auto isLess = [&](int left, int right) {
        return Detail::GoesBefore(compare, elements[left], elements[right]);
    };
    const int middle = count / 2;
    SortThree(elements[0], elements[middle], elements[count - 1], compare);

    // The pivot is parked right after the leading small elements, where the scans do not disturb it.
    int low = 1;
    while (low < middle && isLess(low, middle)) {
        low++;
    }
    const int pivot = low;
    int high = count - 1;
    if (pivot < middle) {
        Vexo::Swap(elements[pivot], elements[middle]);
        do {
            high--;
        } while (high > middle && isLess(pivot, high));
        if (high > middle) {
            Vexo::Swap(elements[middle], elements[high]);
        }
    }

    while (true) {
        do {
            low++;
        } while (low < high && isLess(low, pivot));
        do {
            high--;
        } while (high >= low && isLess(pivot, high));
        if (high < low) {
            break;
        }
        if (high != low) {
            Vexo::Swap(elements[low], elements[high]);
        }
    }

    if (high != pivot && isLess(high, pivot)) {
        Vexo::Swap(elements[pivot], elements[high]);
    }
    return high;
}

template<class T, class TCompare = CAscending>
void QuickSort(T* elements, int count, TCompare compare = {})
{
    constexpr int LongestShortRun = 8;
    // The smaller part is always sorted first, so at most log2(count) parts wait.
    constexpr int MaxPendingCount = 64;
    struct CPiece {
        T* start;
        int count;
    };

    if (count < 2) {
        return;
    }
    if constexpr (std::is_pointer_v<TCompare>) {
        Assert(compare != nullptr);
    }
    CPiece pending[MaxPendingCount];
    int pendingCount = 0;
    pending[pendingCount++] = {elements, count};
    while (pendingCount > 0) {
        CPiece piece = pending[--pendingCount];
        while (piece.count > LongestShortRun) {
            const int split = QuickSortPartition(piece.start, piece.count, compare);
            const CPiece left{piece.start, split};
            const CPiece right{piece.start + split + 1, piece.count - split - 1};
            pending[pendingCount++] = left.count >= right.count ? left : right;
            piece = left.count >= right.count ? right : left;
        }
        SelectionSort(piece.start, piece.count, compare);
    }
}

/// Sorts a whole array, vector or span.
template<class TElements, class TCompare = CAscending>
    requires(std::is_class_v<std::remove_reference_t<TElements>>)
void QuickSort(TElements&& elements, TCompare compare = {})
{
    const std::span span(elements);
    QuickSort(span.data(), static_cast<int>(span.size()), std::move(compare));
}

} // namespace Vexo
