#pragma once
// The graphic page file held whole in memory: a flat sequence of page records
// of pageBytes(geometry) bytes, page n (from 1) at byte (n - 1) x that length,
// no header. The number of pages follows from the file's length.

#include "graphics/page_geometry.h"

#include <string>

// Reads the whole file into bytes. "" on success, else what is wrong: the file
// cannot be read, or its length is not a whole number of pages.
std::string readGraphicPageFile(const std::string& path, const GraphicGeometry& geometry, std::string& bytes);

// Replaces the file with bytes in one step (a crash leaves the old or the new
// file). "" on success, else what is wrong; the file is then unchanged.
std::string writeGraphicPageFile(const std::string& path, const std::string& bytes);

int pageCount(const std::string& bytes, const GraphicGeometry& geometry);

// The record of page (from 1); a page beyond the end is blank.
std::string pageRecord(const std::string& bytes, const GraphicGeometry& geometry, int page);

// Puts record (cut or padded with 0 to the page length) in place of page (from
// 1), adding blank pages when the file ends before it. Every other byte stays.
void putPageRecord(std::string& bytes, const GraphicGeometry& geometry, int page, const std::string& record);

// Puts record (cut or padded with 0) in as page (from 1): that page and the
// ones after it move one page on. A page past the end adds blank pages before
// it. The bytes of every other page stay as they were.
void insertPageRecord(std::string& bytes, const GraphicGeometry& geometry, int page, const std::string& record);

// Takes page (from 1) out: the pages after it move one page back. A page past
// the end changes nothing.
void removePageRecord(std::string& bytes, const GraphicGeometry& geometry, int page);

// True when no pixel of the record is lit (padding bits do not count).
bool isBlankPage(const std::string& record, const GraphicGeometry& geometry);
