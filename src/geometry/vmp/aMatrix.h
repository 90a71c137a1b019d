// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/vmp/Matrix.h"

namespace vmp {

/// The dense row-major matrix of the kernel: rotations of transformations and frames, the 3x3
/// and 4x4 transforms that importers carry. Callers hold it as a Matrix where any matrix will do.
class aMatrix : public Matrix
{
public:
    /// 0 x 0, no elements.
    aMatrix() = default;
    /// n x n zeros.
    explicit aMatrix(int n);
    /// rows x columns zeros; no elements when rows * columns <= 0.
    aMatrix(int rows, int columns);
    /// rows x columns from values read row by row: element (i, j) = values[columns * i + j].
    aMatrix(int rows, int columns, const double* values);
    /// Same dimensions and elements as any matrix.
    aMatrix(const Matrix& other);
    aMatrix(const aMatrix& other);
    aMatrix(aMatrix&& other) noexcept;
    ~aMatrix() override = default;

    /// Takes the source's dimensions (reallocating when they differ) and its elements.
    aMatrix& operator=(const Matrix& other);
    aMatrix& operator=(const aMatrix& other);
    aMatrix& operator=(aMatrix&& other) noexcept;

    aMatrixLine row(int i) override;
    const aMatrixLine row(int i) const override;
    void clear() override;

    /// The product this · other. When this matrix's column count differs from the other's row
    /// count, it reports on the standard error stream and gives the zero matrix of this matrix's
    /// rows and the other's columns.
    aMatrix operator*(const aMatrix& other) const;

private:
    void allocate(int rows, int columns);
};

} // namespace vmp
