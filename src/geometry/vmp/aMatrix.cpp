// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/vmp/aMatrix.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace vmp {

aMatrix::aMatrix(int n)
    : aMatrix(n, n)
{ }

aMatrix::aMatrix(int rows, int columns) { allocate(rows, columns); }

aMatrix::aMatrix(int rows, int columns, const double* values)
    : aMatrix(rows, columns)
{
    if (m_data)
        std::copy(values, values + rows * columns, m_data.get());
}

aMatrix::aMatrix(const Matrix& other)
    : aMatrix(other.rows(), other.columns())
{
    copyElements(other);
}

aMatrix::aMatrix(const aMatrix& other)
    : aMatrix(static_cast<const Matrix&>(other))
{ }

aMatrix::aMatrix(aMatrix&& other) noexcept { *this = std::move(other); }

aMatrix& aMatrix::operator=(const Matrix& other)
{
    if (this == &other)
        return *this;
    if (m_rows != other.rows() || m_columns != other.columns())
        allocate(other.rows(), other.columns());
    copyElements(other);
    return *this;
}

aMatrix& aMatrix::operator=(const aMatrix& other)
{
    return *this = static_cast<const Matrix&>(other);
}

aMatrix& aMatrix::operator=(aMatrix&& other) noexcept
{
    if (this != &other) {
        m_rows = std::exchange(other.m_rows, 0);
        m_columns = std::exchange(other.m_columns, 0);
        m_data = std::move(other.m_data);
    }
    return *this;
}

aMatrixLine aMatrix::row(int i) { return aMatrixLine(m_data.get() + i * m_columns, m_columns); }

const aMatrixLine aMatrix::row(int i) const
{
    return aMatrixLine(m_data.get() + i * m_columns, m_columns);
}

void aMatrix::clear()
{
    if (m_data)
        std::fill(m_data.get(), m_data.get() + m_rows * m_columns, 0.0);
}

aMatrix aMatrix::operator*(const aMatrix& other) const
{
    aMatrix result(m_rows, other.m_columns);
    if (m_columns != other.m_rows) {
        std::fputs("\n<aMatrix::operator*(aMatrix& m)> ERROR - this.cols != m.rows !!\n", stderr);
        return result;
    }
    for (int i = 0; i < m_rows; ++i) {
        const aMatrixLine left = row(i);
        aMatrixLine target = result.row(i);
        for (int j = 0; j < other.m_columns; ++j) {
            double sum = 0.0;
            for (int k = 0; k < m_columns; ++k)
                sum += left.element(k) * other.row(k).element(j);
            target.element(j) = sum;
        }
    }
    return result;
}

void aMatrix::allocate(int rows, int columns)
{
    m_rows = rows;
    m_columns = columns;
    const long long count = static_cast<long long>(rows) * columns;
    m_data = rows > 0 && columns > 0 ? std::make_unique<double[]>(static_cast<size_t>(count))
                                     : nullptr;
}

} // namespace vmp
