#include "geometry/Vector.h"

#include "geometry/Point.h"

#include <algorithm>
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

} // namespace vmp
