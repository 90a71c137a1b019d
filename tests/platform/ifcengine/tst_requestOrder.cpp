// SPDX-License-Identifier: GPL-3.0-or-later
// Products are tessellated by workers ahead of the caller; whatever order the caller asks in
// (the importer's entity by entity, file order, reverse, shuffled, or one far product first),
// each product gets its own geometry, and the same buffers to the byte. The file holds boxes of
// six building element types interleaved, each at its own place and of its own size, enough of
// them to keep every worker busy and to wrap the look-ahead several times; one box in a few has
// a ball cut out of it through the exact Boolean, so that it takes much longer than the rest.

#include "tessellationSupport.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <random>

using namespace ifcengine;
using namespace tessellationTest;

namespace {

constexpr int kProducts = 1600;
const char* const kTypes[]
    = { "IFCWALL", "IFCSLAB", "IFCBEAM", "IFCCOLUMN", "IFCMEMBER", "IFCPLATE" };

// Box k: centred at (10 k, 0) in plan, width 1 + (k mod 7) / 10, depth 1 + (k mod 5) / 10,
// height 1 + (k mod 3); every 200th, from the second wall on, has a ball of radius 0.3 cut out
// of its base.
double width(int k) { return 1 + (k % 7) / 10.0; }
double depth(int k) { return 1 + (k % 5) / 10.0; }
double height(int k) { return 1 + (k % 3); }
bool slow(int k) { return k % 200 == 6; }

QByteArray boxesFile()
{
    QByteArray data = "#1=IFCCARTESIANPOINT((0.,0.,0.));\n#2=IFCDIRECTION((0.,0.,1.));\n"
                      "#3=IFCDIRECTION((1.,0.,0.));\n#4=IFCAXIS2PLACEMENT3D(#1,#2,#3);\n"
                      "#5=IFCCARTESIANPOINT((0.,0.));\n#6=IFCAXIS2PLACEMENT2D(#5,$);\n"
                      "#7=IFCSPHERE(#4,0.3);\n";
    for (int k = 0; k < kProducts; ++k) {
        const int n = 10 + 10 * k;
        data += QStringLiteral("#%1=IFCCARTESIANPOINT((%2,0.,0.));\n"
                               "#%3=IFCAXIS2PLACEMENT3D(#%1,#2,#3);\n"
                               "#%4=IFCLOCALPLACEMENT($,#%3);\n"
                               "#%5=IFCRECTANGLEPROFILEDEF(.AREA.,$,#6,%6,%7);\n"
                               "#%8=IFCEXTRUDEDAREASOLID(#%5,#4,#2,%9);\n"
                               "#%10=IFCBOOLEANRESULT(.DIFFERENCE.,#%8,#7);\n"
                               "#%11=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#%12));\n"
                               "#%13=IFCPRODUCTDEFINITIONSHAPE($,$,(#%11));\n")
                    .arg(n)
                    .arg(10.0 * k, 0, 'f', 1)
                    .arg(n + 1)
                    .arg(n + 2)
                    .arg(n + 3)
                    .arg(width(k), 0, 'f', 1)
                    .arg(depth(k), 0, 'f', 1)
                    .arg(n + 4)
                    .arg(height(k), 0, 'f', 1)
                    .arg(n + 5)
                    .arg(n + 6)
                    .arg(slow(k) ? n + 5 : n + 4)
                    .arg(n + 8)
                    .toLatin1();
        data += QStringLiteral("#%1=%2('%3',$,$,$,$,#%4,#%5,$,$);\n")
                    .arg(n + 7)
                    .arg(QLatin1String(kTypes[k % 6]))
                    .arg(k, 22, 10, QLatin1Char('0'))
                    .arg(n + 2)
                    .arg(n + 8)
                    .toLatin1();
    }
    return data;
}

std::int64_t productId(int k) { return 10 + 10 * k + 7; }
int productOf(std::int64_t id) { return static_cast<int>((id - 17) / 10); }

// What the caller copies out of one product, as raw bytes, with its face ranges.
QByteArray buffers(SdaiModel model, SdaiInstance product)
{
    std::int64_t vertexCount = 0, indexCount = 0;
    CalculateInstance(product, &vertexCount, &indexCount, nullptr);
    QByteArray bytes(static_cast<int>(vertexCount * 12 + indexCount * 4), '\0');
    UpdateInstanceVertexBuffer(product, reinterpret_cast<float*>(bytes.data()));
    UpdateInstanceIndexBuffer(
        product, reinterpret_cast<std::int32_t*>(bytes.data() + vertexCount * 12));
    for (std::int64_t f = 0; f < getConceptualFaceCnt(product); ++f) {
        std::int64_t ranges[6] = {};
        getConceptualFaceEx(product, f, &ranges[0], &ranges[1], &ranges[2], &ranges[3], &ranges[4],
            &ranges[5], nullptr, nullptr, nullptr, nullptr);
        bytes.append(reinterpret_cast<const char*>(ranges), sizeof(ranges));
    }
    cleanMemory(model, 0);
    return bytes;
}

} // namespace

class TestRequestOrder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::map<std::int64_t, QByteArray> m_expected;
    std::vector<int> m_importerOrder;

    // Asks for every product in the order given, on a freshly opened model, so that the
    // workers start afresh; mismatches name the product and the order.
    void askInOrder(const std::vector<int>& order, const QString& name, QStringList* mismatches)
    {
        const SdaiModel model = open(m_path, "IFC4_ADD2_TC1.exp");
        QVERIFY(model);
        for (int k : order) {
            const QByteArray got = buffers(model, instance(model, productId(k)));
            if (got != m_expected[productId(k)] && mismatches->size() < 20)
                *mismatches << QStringLiteral("%1: #%2 differs").arg(name).arg(productId(k));
        }
        sdaiCloseModel(model);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        setStringUnicode(1);
        m_path = writeFile(m_dir, "boxes.ifc", ifcFile("IFC4", boxesFile()));
        QVERIFY(!m_path.isEmpty());
    }

    void everyProductGetsItsOwnBox()
    {
        // In the importer's order (types one after another), each product's box is where and
        // as large as it was written.
        const SdaiModel model = open(m_path, "IFC4_ADD2_TC1.exp");
        QVERIFY(model);
        QStringList wrong;
        for (const char* type : kTypes) {
            const SdaiAggr extent = sdaiGetEntityExtentBN(model, type);
            for (SdaiInteger m = 0; m < sdaiGetMemberCount(extent); ++m) {
                SdaiInstance product = 0;
                engiGetAggrElement(extent, m, sdaiINSTANCE, &product);
                const int k = productOf(internalGetP21Line(product));
                const Geometry g = fetch(model, product);
                const Point low = g.minimum(), high = g.maximum();
                // Single-precision buffers: within a few units of the last float digit.
                auto near = [](double a, double b) {
                    return std::fabs(a - b) < 1e-6 * std::max(1.0, std::fabs(b));
                };
                const bool right = !g.empty() && near(low.x, 10.0 * k - width(k) / 2)
                    && near(high.x, 10.0 * k + width(k) / 2) && near(high.y - low.y, depth(k))
                    && near(high.z - low.z, height(k));
                if (!right && wrong.size() < 20)
                    wrong << QStringLiteral("#%1: box from %2 to %3")
                                 .arg(internalGetP21Line(product))
                                 .arg(low.x)
                                 .arg(high.x);
                m_expected[internalGetP21Line(product)] = buffers(model, product);
                m_importerOrder.push_back(k);
            }
        }
        sdaiCloseModel(model);
        QCOMPARE(int(m_expected.size()), kProducts);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    void anyOrderGivesTheSameBuffers()
    {
        QVERIFY(!m_expected.empty());
        std::vector<int> fileOrder(kProducts);
        for (int k = 0; k < kProducts; ++k)
            fileOrder[static_cast<std::size_t>(k)] = k;
        const std::vector<int> reverse(fileOrder.rbegin(), fileOrder.rend());
        const std::vector<int> importerReverse(m_importerOrder.rbegin(), m_importerOrder.rend());
        // The last product first, then all in the importer's order: the workers run ahead
        // far beyond the caller while it waits for the slow second wall.
        std::vector<int> farFirst { m_importerOrder.back() };
        farFirst.insert(farFirst.end(), m_importerOrder.begin(), m_importerOrder.end() - 1);
        std::mt19937 random(18);
        QStringList mismatches;
        // A product handed another one's result shows up now and then only, so the orders are
        // asked several times.
        for (int round = 0; round < 3; ++round) {
            std::vector<int> shuffled = fileOrder;
            std::shuffle(shuffled.begin(), shuffled.end(), random);
            askInOrder(farFirst, QStringLiteral("far product first"), &mismatches);
            askInOrder(fileOrder, QStringLiteral("file order"), &mismatches);
            askInOrder(reverse, QStringLiteral("reverse file order"), &mismatches);
            askInOrder(importerReverse, QStringLiteral("reverse importer order"), &mismatches);
            askInOrder(shuffled, QStringLiteral("shuffled order"), &mismatches);
        }
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestRequestOrder)
#include "tst_requestOrder.moc"
