#pragma once
// A solid bounded by planar faces in half-edge boundary representation.
// Loop and plane normals point into the material, so volumes of valid solids
// are positive; points, planes and curve parameters coincide within SolTol::coincide.
// Set operations empty their operands on success: pass copies.
#include <vector>

#include "geometry/B3dPoint.h"
#include "geometry/solid/SolEdge.h"
#include "geometry/solid/SolFace.h"
#include "geometry/solid/SolTopology.h"

// Walks the faces of a solid in list order.
class SolFaceIterator {
public:
    virtual ~SolFaceIterator() = default;
    virtual SolFace* Current() const = 0;
    virtual void Advance() = 0;
    virtual SolFaceIterator* Clone() const = 0;
};

class SolStandardFaceIt : public SolFaceIterator {
public:
    explicit SolStandardFaceIt(SolFace* first) : current(first) { }
    SolFace* Current() const override { return current; }
    void Advance() override { current = current ? current->next : nullptr; }
    SolFaceIterator* Clone() const override { return new SolStandardFaceIt(current); }

private:
    SolFace* current;
};

// Set operation codes.
inline constexpr int SolUnion = 0;
inline constexpr int SolIntersect = 1;
inline constexpr int SolDifference = 2;

class SolSolid {
public:
    std::vector<SolShell> shells;
    SolFace* faces = nullptr;
    SolEdge* edges = nullptr;
    SolVertex* vertices = nullptr;

    SolSolid() = default;
    SolSolid(const SolSolid& other);
    SolSolid& operator=(const SolSolid& other);
    virtual ~SolSolid();

    virtual SolFaceIterator* FaceIterator(const B3dPoint&, const B3dPoint&) const;
    virtual SolFaceIterator* FaceIterator(const SolEdge*) const;

    void Clear();
    void Assign(const SolSolid& other);
    SolSolid* CopyInto(SolSolid* target) const;
    SolFace* FindFace(int id) const;

    // Id counters of the calling thread.
    static int CurrentVertexId();
    static int NextVertexId();
    static int CurrentFaceId();
    static int NextFaceId();
    void SyncIdCounters() const;
    void ShiftIds();

    void RebuildLists();
    void Absorb(SolSolid& other);
    void Revert(int shell = -1);
    bool CheckStructure() const;
    bool IsPlanar() const;
    void LabelShells();

    // Euler operators addressed by ids; 0 on success, -1 with a log line.
    int mvfs(int faceId, int vertexId, const B3dPoint& position, int surfaceNo, SolFace* face = nullptr);
    int mev(int faceId, int vertexId, int newVertexId, const B3dPoint& position, SolEdge* edge = nullptr);
    int mef(int vertexId1, int vertexId2, int faceId, int newFaceId, int surfaceNo, SolEdge* edge = nullptr);

    // Primitives.
    int Sweep(int faceId, const B3dPoint& v, int surfaceNo);
    int MakeBlock(const B3dPoint& size, int bottomSurfaceNo, int topSurfaceNo, int sideSurfaceNo);
    int MakeHalfSpace(double a, double b, double c, double d, int surfaceNo);

    // Geometry.
    int UpdatePlanes();
    bool CheckGeometry() const;

    // Mass properties and motion.
    double ShellVolume(int shell) const;
    double Volume() const { return ShellVolume(-1); }
    B3dPoint ShellCentroid(int shell) const;
    B3dPoint Centroid() const { return ShellCentroid(-1); }
    void Transform(const B3dPoint& v);
    int IntersectLine(const B3dPoint& p, const B3dPoint& direction, std::vector<double>& out) const;

    // Set operations: this := A op B; 0 on success, -1 on failure.
    int setop(SolSolid& a, SolSolid& b, int op);
    // this := this op other; on failure both solids keep their content and the
    // failure is reported.
    int Unite(SolSolid& other);
    int Subtract(SolSolid& other);
    // The parts where a x + b y + c z + d > 0 and < 0; this solid ends empty. A plane
    // beside the solid puts it whole into the part on its side; on failure this
    // solid is kept, both parts are empty and the failure is reported.
    int SplitByPlane(double a, double b, double c, double d, SolSolid& positivePart, SolSolid& negativePart,
                     int surfaceNo);

    // Shells.
    int BuildShellTree();
    bool OuterShellIsVoid() const;
};

// Moves the connected face set of face into target's face list.
void MoveFaces(SolSolid* target, SolFace* face);
