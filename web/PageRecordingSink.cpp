/*
 * Passes each piece to the page; false means the page refused it.
 */
#include "PageRecordingSink.h"

#include "PageBridge.h"

bool PageRecordingSink::write(std::string_view piece)
{
    return page::recording_piece(piece);
}
