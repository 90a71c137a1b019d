#pragma once

#include <memory>

namespace geometry3D {
class Point;
}

namespace vmp {

/// Dense vector of doubles of any dimension, owning its elements. Used where the geometry kernel
/// hands coordinates to linear algebra (point conversions, reciprocal ray directions).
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

private:
    int m_dimension = 0;
    std::unique_ptr<double[]> m_data;
};

} // namespace vmp
