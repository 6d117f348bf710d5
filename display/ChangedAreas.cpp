/*
 * Finds the rectangles where two 32-bit pictures differ, working band by band, each band kTileSize
 * rows high. With a list of places, Find first has MarkCandidates turn it into a grid of candidate
 * tiles. For each band it then clears a row of flags, has MarkBand set the flags of differing
 * tiles, and joins neighbouring set flags into runs. Each run either extends an area from the band
 * above or is added as a new one.
 */
#include "display/ChangedAreas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace ChangedAreas {

namespace {

// Pitches are in bytes and may differ between the two pictures, so rows are stepped through a byte
// pointer.
const uint32_t* Row(const uint32_t* picture, int32_t pitch, int32_t y) {
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(picture) +
                                             static_cast<ptrdiff_t>(y) * pitch);
}

// The two pictures, and which tiles may differ (all of them without a list of places).
struct Pictures {
    const uint32_t* shown;
    int32_t shownPitch;
    const uint32_t* next;
    int32_t nextPitch;
    int32_t width;
    int32_t height;
    int32_t tilesAcross;
    std::vector<bool> candidates;  // tilesAcross per band of rows, band by band; empty: all

    bool Candidate(int32_t band, int32_t tile) const {
        return candidates.empty() || candidates[static_cast<size_t>(band * tilesAcross + tile)];
    }
};

void MarkCandidates(Pictures& pictures, const std::vector<Rect>& within) {
    const int32_t bands = (pictures.height + kTileSize - 1) / kTileSize;
    // The grid is sized and cleared even for an empty list, so then no tile is a candidate and
    // Find returns nothing.
    pictures.candidates.assign(static_cast<size_t>(bands * pictures.tilesAcross), false);
    for (const Rect& place : within) {
        const int32_t left = std::max(place.Left, 0);
        const int32_t top = std::max(place.Top, 0);
        const int32_t right = std::min(place.Right, pictures.width);
        const int32_t bottom = std::min(place.Bottom, pictures.height);
        if (left >= right || top >= bottom) {
            continue;
        }
        // Right and Bottom are exclusive, hence the minus one: with tiles of 16, the place {10,
        // 20, 40, 33} covers bands 1 to 2 and tiles 0 to 2.
        for (int32_t band = top / kTileSize; band <= (bottom - 1) / kTileSize; ++band) {
            for (int32_t tile = left / kTileSize; tile <= (right - 1) / kTileSize; ++tile) {
                pictures.candidates[static_cast<size_t>(band * pictures.tilesAcross + tile)] = true;
            }
        }
    }
}

// Marks the tiles of one band of rows in which the pictures differ.
void MarkBand(const Pictures& pictures, int32_t band, std::vector<bool>& differs) {
    const int32_t top = band * kTileSize;
    const int32_t bottom = std::min(top + kTileSize, pictures.height);
    const bool everyTile = pictures.candidates.empty();
    bool anyCandidate = everyTile;
    for (int32_t tile = 0; tile < pictures.tilesAcross && !anyCandidate; ++tile) {
        anyCandidate = pictures.Candidate(band, tile);
    }
    // A band with no candidate tile is passed over before any of its rows is read.
    if (!anyCandidate) {
        return;
    }
    const size_t rowBytes = static_cast<size_t>(pictures.width) * sizeof(uint32_t);
    for (int32_t y = top; y < bottom; ++y) {
        const uint32_t* a = Row(pictures.shown, pictures.shownPitch, y);
        const uint32_t* b = Row(pictures.next, pictures.nextPitch, y);
        // This applies only without candidates: then an equal row proves each of its tiles equal,
        // and the loop over tiles is skipped.
        if (everyTile && std::memcmp(a, b, rowBytes) == 0) {
            continue;
        }
        for (int32_t tile = 0; tile < pictures.tilesAcross; ++tile) {
            // A tile already found different in an earlier row of the band is not compared again.
            if (differs[static_cast<size_t>(tile)] || !pictures.Candidate(band, tile)) {
                continue;
            }
            const int32_t left = tile * kTileSize;
            // The last tile is trimmed: a width of 100 gives seven tiles, the last one 4 pixels
            // wide.
            const int32_t count = std::min(kTileSize, pictures.width - left);
            differs[static_cast<size_t>(tile)] =
                std::memcmp(a + left, b + left, static_cast<size_t>(count) * sizeof(uint32_t)) != 0;
        }
    }
}

}  // namespace

std::vector<Rect> Find(const uint32_t* shown, int32_t shownPitch, const uint32_t* next,
                       int32_t nextPitch, int32_t width, int32_t height,
                       const std::vector<Rect>* within) {
    std::vector<Rect> areas;
    if (width <= 0 || height <= 0) {
        return areas;
    }
    Pictures pictures{
        shown, shownPitch, next, nextPitch, width, height, (width + kTileSize - 1) / kTileSize, {}};
    if (within != nullptr) {
        MarkCandidates(pictures, *within);
    }
    const int32_t tiles = pictures.tilesAcross;
    std::vector<bool> differs(static_cast<size_t>(tiles));
    for (int32_t band = 0; band * kTileSize < height; ++band) {
        const int32_t top = band * kTileSize;
        const int32_t bottom = std::min(top + kTileSize, height);
        // The flags are reset for each band because MarkBand only ever sets them.
        std::fill(differs.begin(), differs.end(), false);
        MarkBand(pictures, band, differs);
        const size_t bandStart = areas.size();
        for (int32_t tile = 0; tile < tiles;) {
            if (!differs[static_cast<size_t>(tile)]) {
                ++tile;
                continue;
            }
            const int32_t first = tile;
            while (tile < tiles && differs[static_cast<size_t>(tile)]) {
                ++tile;
            }
            // Right is clipped to the picture, so with a width of 100 a run ending in the trimmed
            // tile stops at 100, not 112.
            const Rect run{first * kTileSize, top, std::min(tile * kTileSize, width), bottom};
            // A run just as wide as an area of the band above grows that area downwards.
            const auto bandBegin = areas.begin() + static_cast<ptrdiff_t>(bandStart);
            // Only areas from earlier bands are searched, and only those reaching exactly down to
            // this band's top can match: {32, 0, 64, 16} from band 0 becomes {32, 0, 64, 32} when
            // band 1 has the same run.
            auto above = std::find_if(areas.begin(), bandBegin, [&](const Rect& area) {
                return area.Bottom == top && area.Left == run.Left && area.Right == run.Right;
            });
            if (above != bandBegin) {
                above->Bottom = bottom;
            } else {
                areas.push_back(run);
            }
        }
    }
    return areas;
}

}  // namespace ChangedAreas
