// The bitmap object: a DIB behind an interface. The module calls slots 0, 1, 3, 5 to 8 and 16.
#pragma once

#include "WindowsRecords.h"

namespace glimo {

class CApiObjBitmap {
public:
    // 0. Ends the object and answers its address. The module does this, with kReleaseMemory, only to bitmaps that it
    // got from CApiRenderHost::CreateBitmap.
    virtual void* DeletingDestructor(uint32_t flags) = 0;

    // 1. Tells a bitmap made for the module that its header has been edited. The answer is ignored.
    virtual uint64_t UpdateFromHeader() = 0;

    virtual uint32_t Reserved2() = 0;

    // 3. Bytes from one row to the next.
    virtual uint32_t GetStride() = 0;

    virtual uint64_t Reserved4() = 0;

    // 5. Gives a bitmap without bits the bits that its header describes, and sets biSizeImage. The argument is always
    // null. Answers null on failure.
    virtual void* AllocateBits(void* unused) = 0;

    // 6. Never null for a bitmap that is drawn into. The module edits it only in bitmaps made for it.
    virtual BITMAPINFOHEADER* GetInfoHeader() = 0;

    // 7. All 2, 16 or 256 entries of a palette DIB, whatever biClrUsed says, or the three masks of a kBiBitFields one.
    // In a bitmap made for the module the first two entries are writable, once the module has set its header.
    virtual RGBQUAD* GetColorTable() = 0;

    // 8. As many bytes as the header describes, which the module cannot check; null when there are none yet.
    virtual uint8_t* GetBits() = 0;

    virtual uint32_t Reserved9() = 0;
    virtual uint32_t Reserved10() = 0;
    virtual void Reserved11(uint32_t) = 0;
    virtual uint32_t Reserved12(void*, uint32_t, uint32_t) = 0;
    virtual uint32_t Reserved13(uint32_t, uint32_t, uint32_t, uint32_t) = 0;
    virtual uint32_t Reserved14(void*) = 0;
    virtual uint64_t Reserved15(void*) = 0;

    // 16. Takes over the other bitmap's description, in the header that GetInfoHeader has already handed out. The
    // answer is ignored.
    virtual CApiObjBitmap* CopyFormatFrom(CApiObjBitmap* source) = 0;

    virtual uint32_t Reserved17() = 0;
    virtual uint32_t Reserved18(void*, uint32_t, uint32_t) = 0;
    virtual uint32_t Reserved19() = 0;

protected:
    ~CApiObjBitmap() = default;
};

} // namespace glimo
