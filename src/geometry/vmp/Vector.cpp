// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/vmp/Vector.h"

#include "geometry/geometry3D/Point.h"
#include "geometry/vmp/aMatrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vmp {

Vector::Vector(int dimension)
{
    if (dimension > 0) {
        m_dimension = dimension;
        m_data = std::make_unique<double[]>(dimension);
    }
}

Vector::Vector(int dimension, const double* values)
    : Vector(dimension)
{
    if (m_data)
        std::copy(values, values + m_dimension, m_data.get());
}

Vector::Vector(double x, double y, double z)
    : Vector(3)
{
    m_data[0] = x;
    m_data[1] = y;
    m_data[2] = z;
}

Vector::Vector(double x, double y)
    : Vector(2)
{
    m_data[0] = x;
    m_data[1] = y;
}

Vector::Vector(const geometry3D::Point& point)
    : Vector(point.x, point.y, point.z)
{ }

Vector::Vector(const Vector& other)
    : Vector(other.m_dimension, other.m_data.get())
{ }

Vector::Vector(Vector&& other) noexcept
    : m_dimension(std::exchange(other.m_dimension, 0))
    , m_data(std::move(other.m_data))
{ }

Vector& Vector::operator=(const Vector& other)
{
    if (this == &other)
        return *this;
    if (m_dimension != other.m_dimension) {
        m_dimension = other.m_dimension;
        m_data = m_dimension > 0 ? std::make_unique<double[]>(m_dimension) : nullptr;
    }
    if (m_data)
        std::copy(other.m_data.get(), other.m_data.get() + m_dimension, m_data.get());
    return *this;
}

Vector& Vector::operator=(Vector&& other) noexcept
{
    if (this != &other) {
        m_dimension = std::exchange(other.m_dimension, 0);
        m_data = std::move(other.m_data);
    }
    return *this;
}

Vector& Vector::operator*=(double factor)
{
    for (int i = 0; i < m_dimension; ++i)
        m_data[i] *= factor;
    return *this;
}

Vector& Vector::operator/=(double divisor)
{
    for (int i = 0; i < m_dimension; ++i)
        m_data[i] /= divisor;
    return *this;
}

Vector& Vector::operator+=(const Vector& other)
{
    for (int i = 0; i < m_dimension; ++i)
        m_data[i] += other.m_data[i];
    return *this;
}

Vector& Vector::operator-=(const Vector& other)
{
    for (int i = 0; i < m_dimension; ++i)
        m_data[i] -= other.m_data[i];
    return *this;
}

double Vector::norm() const
{
    double sum = 0.0;
    for (int i = 0; i < m_dimension; ++i)
        sum += m_data[i] * m_data[i];
    return std::sqrt(sum);
}

bool Vector::isZero(double tolerance) const
{
    for (int i = 0; i < m_dimension; ++i) {
        if (std::abs(m_data[i]) > tolerance)
            return false;
    }
    return true;
}

Vector& Vector::normalize()
{
    const double length = norm();
    if (length > 0.0)
        *this /= length;
    return *this;
}

bool Vector::operator==(const Vector& other) const
{
    if (this == &other)
        return true;
    if (m_dimension != other.m_dimension)
        return false;
    for (int i = 0; i < m_dimension; ++i) {
        if (!(m_data[i] == other.m_data[i]))
            return false;
    }
    return true;
}

Vector Vector::operator*(double factor) const
{
    Vector result(*this);
    result *= factor;
    return result;
}

Vector Vector::operator+(const Vector& other) const
{
    Vector result(*this);
    result += other;
    return result;
}

Vector Vector::operator-(const Vector& other) const
{
    Vector result(*this);
    result -= other;
    return result;
}

Vector operator*(double factor, const Vector& vector) { return vector * factor; }

double dot(const Vector& a, const Vector& b)
{
    if (a.dimension() != b.dimension())
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < a.dimension(); ++i)
        sum += a[i] * b[i];
    return sum;
}

double cosAngle(const Vector& a, const Vector& b)
{
    const double norms = a.norm() * b.norm();
    if (norms == 0.0)
        return 0.0;
    return dot(a, b) / norms;
}

Vector cross(const Vector& a, const Vector& b)
{
    if (a.dimension() != 3 || b.dimension() != 3)
        return Vector(3);
    return Vector(
        a[1] * b[2] - a[2] * b[1], -(a[0] * b[2] - a[2] * b[0]), a[0] * b[1] - a[1] * b[0]);
}

Vector operator*(const aMatrix& m, const Vector& v)
{
    Vector result(m.rows());
    for (int i = 0; i < m.rows(); ++i) {
        const aMatrixLine line = m.row(i);
        double sum = 0.0;
        for (int j = 0; j < m.columns(); ++j)
            sum += line.element(j) * v[j];
        result[i] = sum;
    }
    return result;
}

Vector operator*(const Vector& v, const Matrix& m)
{
    Vector result(m.columns());
    for (int i = 0; i < m.columns(); ++i) {
        double sum = 0.0;
        for (int j = 0; j < m.rows(); ++j)
            sum += v[j] * m.row(j).element(i);
        result[i] = sum;
    }
    return result;
}

} // namespace vmp
