// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/vmp/Matrix.h"

#include "geometry/vmp/Vector.h"
#include "geometry/vmp/aMatrix.h"

#include <cmath>
#include <cstdio>

namespace vmp {

Matrix::Matrix(int rows, int columns)
    : m_columns(columns)
    , m_rows(rows)
{ }

Matrix::Matrix(const Matrix& other)
    : m_columns(other.m_columns)
    , m_rows(other.m_rows)
{ }

Matrix::~Matrix() = default;

void Matrix::setIdentity()
{
    clear();
    for (int i = 0; i < m_rows && i < m_columns; ++i)
        row(i).element(i) = 1.0;
}

bool Matrix::operator==(const Matrix& other) const
{
    if (this == &other)
        return true;
    if (m_rows != other.m_rows || m_columns != other.m_columns)
        return false;
    const int count = m_rows * m_columns;
    if (count < 1)
        return true;
    for (int i = 0; i < count; ++i) {
        if (!(m_data[i] == other.m_data[i]))
            return false;
    }
    return true;
}

double Matrix::determinant() const
{
    if (m_rows != m_columns) {
        std::fputs("Error : for quadratic matrices only !\n", stderr);
        std::fflush(stderr);
        return 0.0;
    }
    const Matrix& a = *this;
    switch (m_rows) {
    case 1:
        return a(0, 0);
    case 2:
        return a(1, 1) * a(0, 0) - a(1, 0) * a(0, 1);
    case 3:
        return a(0, 0) * a(1, 1) * a(2, 2) + a(0, 1) * a(1, 2) * a(2, 0)
            + a(0, 2) * a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0) * a(0, 2)
            - a(2, 1) * a(1, 2) * a(0, 0) - a(1, 0) * a(2, 2) * a(0, 1);
    default:
        std::fputs("Sorry determinat of matrix with dim>3 not implemented!\n", stderr);
        std::fflush(stderr);
        return 0.0;
    }
}

bool Matrix::isIdentity(double tolerance) const
{
    for (int i = 0; i < m_rows; ++i) {
        const aMatrixLine line = row(i);
        for (int j = 0; j < m_columns; ++j) {
            const double expected = i == j ? 1.0 : 0.0;
            if (!(std::abs(line.element(j) - expected) <= tolerance))
                return false;
        }
    }
    return true;
}

void Matrix::copyElements(const Matrix& source)
{
    for (int i = 0; i < m_rows; ++i) {
        aMatrixLine target = row(i);
        const aMatrixLine from = source.row(i);
        for (int j = 0; j < m_columns; ++j)
            target.element(j) = from.element(j);
    }
}

void Matrix::fill(double value)
{
    if (!m_data)
        return;
    const int count = m_rows * m_columns;
    for (int i = 0; i < count; ++i)
        m_data[i] = value;
}

aMatrix Matrix::transpose() const
{
    aMatrix result(m_columns, m_rows);
    for (int i = 0; i < m_columns; ++i) {
        aMatrixLine target = result.row(i);
        for (int j = 0; j < m_rows; ++j)
            target.element(j) = row(j).element(i);
    }
    return result;
}

void Matrix::setRow(int i, const Vector& vector)
{
    aMatrixLine target = row(i);
    for (int j = 0; j < m_columns; ++j)
        target.element(j) = vector[j];
}

void Matrix::setColumn(int j, const Vector& vector)
{
    for (int i = 0; i < m_rows; ++i)
        row(i).element(j) = vector[i];
}

} // namespace vmp
