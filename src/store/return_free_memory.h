#pragma once
// Gives the pages the allocator holds free back to the system. The allocators keep freed
// memory for reuse; after the large text of a document has been freed (its lines packed,
// the converter's copies dropped) that would stay in the process as long as it runs.
namespace toc {

void ReturnFreeMemory();

}  // namespace toc
