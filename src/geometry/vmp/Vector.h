// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace geometry3D {
class Point;
}

namespace vmp {

class Matrix;
class aMatrix;

/// Dense vector of doubles of any dimension, owning its elements: the vector side of the kernel's
/// linear algebra (point conversions, rotations, frames, alignment curves). Dimension mismatches
/// are tolerated as documented per operation, never thrown.
class Vector
{
public:
    /// n zeros; no elements for n <= 0.
    explicit Vector(int dimension = 0);
    /// Copies n values.
    Vector(int dimension, const double* values);
    Vector(double x, double y, double z);
    Vector(double x, double y);
    /// The coordinates x, y, z of a point as a vector of dimension 3.
    explicit Vector(const geometry3D::Point& point);
    Vector(const Vector& other);
    Vector(Vector&& other) noexcept;
    Vector& operator=(const Vector& other);
    Vector& operator=(Vector&& other) noexcept;
    virtual ~Vector() = default;

    int dimension() const { return m_dimension; }
    /// Element i; the index is not checked.
    double& operator[](int i) { return m_data[i]; }
    double operator[](int i) const { return m_data[i]; }
    /// The elements, or null for an empty vector.
    const double* data() const { return m_data.get(); }

    Vector& operator*=(double factor);
    Vector& operator/=(double divisor);
    /// Element-wise over this vector's dimension; the other must have at least as many elements.
    Vector& operator+=(const Vector& other);
    Vector& operator-=(const Vector& other);

    /// Euclidean length; 0 for an empty vector.
    double norm() const;
    /// No element's absolute value exceeds the tolerance; an empty vector is zero.
    bool isZero(double tolerance) const;
    /// Divides by the norm when it is positive; a zero vector stays as it is.
    Vector& normalize();

    /// Same dimension and exactly equal elements (a NaN element makes vectors unequal).
    bool operator==(const Vector& other) const;
    bool operator!=(const Vector& other) const { return !(*this == other); }

    Vector operator*(double factor) const;
    /// Of this vector's dimension; the other must have at least as many elements.
    Vector operator+(const Vector& other) const;
    Vector operator-(const Vector& other) const;

private:
    int m_dimension = 0;
    std::unique_ptr<double[]> m_data;
};

Vector operator*(double factor, const Vector& vector);
/// Sum of the element products; 0 when the dimensions differ.
double dot(const Vector& a, const Vector& b);
/// dot(a, b) / (|a| |b|); 0 when either norm is 0.
double cosAngle(const Vector& a, const Vector& b);
/// The cross product of two 3-vectors; the zero 3-vector for any other dimension.
Vector cross(const Vector& a, const Vector& b);
/// Column product m v: one element per row of m (v needs m's column count of elements).
Vector operator*(const aMatrix& m, const Vector& v);
/// Row-vector product v m: one element per column of m (v needs m's row count of elements).
/// Transformations turn points with this form: p' = c + (p - c) m.
Vector operator*(const Vector& v, const Matrix& m);

} // namespace vmp
