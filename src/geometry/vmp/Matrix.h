// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace vmp {

class Vector;
class aMatrix;

/// Accessor of one matrix row: element j of the row by reference. Obtaining one allocates
/// nothing; it refers into its matrix and stays valid while the matrix's elements are not
/// reallocated. It owns nothing.
class MatrixLine
{
public:
    virtual ~MatrixLine() = default;

    /// Element j; the index is not checked.
    virtual double& element(int j) = 0;
    virtual double element(int j) const = 0;
    /// The number of elements the row holds.
    virtual int size() const { return m_size; }

protected:
    MatrixLine(double* data, int size)
        : m_size(size)
        , m_data(data)
    { }
    MatrixLine(const MatrixLine&) = default;
    MatrixLine& operator=(const MatrixLine&) = default;

    int m_size;
    double* m_data;
};

/// Row of a dense row-major array: element j is the j-th double from the row's first one.
class aMatrixLine final : public MatrixLine
{
public:
    aMatrixLine(double* rowStart, int size)
        : MatrixLine(rowStart, size)
    { }

    double& element(int j) override { return m_data[j]; }
    double element(int j) const override { return m_data[j]; }
};

/// Row of a symmetric matrix kept as a packed lower triangle (row i holds elements 0..i, rows
/// one after the other), so that element (i, j) and element (j, i) are the same double.
class sMatrixLine final : public MatrixLine
{
public:
    /// Row `row` of a symmetric matrix of `size` rows whose packed triangle starts at `packed`.
    sMatrixLine(double* packed, int row, int size)
        : MatrixLine(packed, size)
        , m_row(row)
    { }

    double& element(int j) override { return m_data[offset(j)]; }
    double element(int j) const override { return m_data[offset(j)]; }
    int row() const { return m_row; }

private:
    int offset(int j) const
    {
        return j < m_row ? m_row * (m_row + 1) / 2 + j : j * (j + 1) / 2 + m_row;
    }

    int m_row;
};

/// Dense matrix of doubles, stored row-major (element (i, j) at i * columns + j, zero-based).
/// Every operation here reaches the elements through the row accessors, so it works for any
/// implementation; aMatrix is the one used throughout. No bounds checks: indices and matching
/// dimensions are the caller's responsibility, except where an operation reports a mismatch.
class Matrix
{
public:
    virtual ~Matrix();
    Matrix& operator=(const Matrix&) = delete;

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    /// Accessor of row i (not checked).
    virtual aMatrixLine row(int i) = 0;
    /// Read accessor of row i; its elements are meant to be read only.
    virtual const aMatrixLine row(int i) const = 0;
    /// Element (i, j) through the row accessor.
    double& operator()(int i, int j) { return row(i).element(j); }
    double operator()(int i, int j) const { return row(i).element(j); }

    /// Every element 0.
    virtual void clear() = 0;
    /// Clears, then puts 1 on the diagonal (as far as it reaches in a non-square matrix).
    virtual void setIdentity();

    /// Same dimensions and exactly equal elements; matrices without elements are equal.
    bool operator==(const Matrix& other) const;
    bool operator!=(const Matrix& other) const { return !(*this == other); }
    /// For square matrices of dimension 1 to 3. Any other matrix reports on the standard error
    /// stream and gives 0.
    double determinant() const;
    /// No element differs from the identity's by more than the tolerance.
    bool isIdentity(double tolerance) const;
    /// Takes element (i, j) from the source for every (i, j) of this matrix; the source must be
    /// at least as large.
    void copyElements(const Matrix& source);
    /// Every element set to the value.
    void fill(double value);
    aMatrix transpose() const;
    /// Row i from the vector's first columns() elements.
    void setRow(int i, const Vector& vector);
    /// Column j from the vector's first rows() elements.
    void setColumn(int j, const Vector& vector);

protected:
    Matrix() = default;
    /// Dimensions only; the derived class allocates the elements.
    Matrix(int rows, int columns);
    /// Takes the other matrix's dimensions only.
    Matrix(const Matrix& other);

    int m_columns = 0;
    int m_rows = 0;
    /// rows * columns elements, row-major; null when there are none.
    std::unique_ptr<double[]> m_data;
};

} // namespace vmp
