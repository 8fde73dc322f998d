/*
 * Runs the calls that work on one key of a fileblock through RunCall, which gets the needs of the
 * call and a lambda that does the work. WithKey adds the key number to kReading or kWriting, and
 * the lambdas use that number without a check of their own. Lookups and steps go through the key's
 * cursor, while insertions and removals go to InsertKey and RemoveKey with the whole fileblock.
 */
#include "engine/engine.h"
#include "engine/fileblock/call_frame.h"
#include "engine/fileblock/changes.h"

namespace quorvel {

using namespace engine;

int KeyCount(TFileblock* fileblock) {
  return RunCall(fileblock, {}, [&] { return fileblock->indexes.key_count(); });
}

std::int32_t UsedKeys(TFileblock* fileblock, int key_number) {
  return RunCall(fileblock, WithKey(kReading, key_number),
                 [&] { return fileblock->indexes[key_number].header().key_count; });
}

bool AddKey(TFileblock* fileblock, int key_number, RecordRef ref, const IndexKey& key) {
  return RunCall(fileblock, WithKey(kWriting, key_number), [&] { return InsertKey(*fileblock, key_number, ref, key); });
}

bool DeleteKey(TFileblock* fileblock, int key_number, RecordRef ref, const IndexKey& key) {
  return RunCall(fileblock, WithKey(kWriting, key_number), [&] { return RemoveKey(*fileblock, key_number, ref, key); });
}

bool FindKey(TFileblock* fileblock, int key_number, RecordRef& ref, const IndexKey& key) {
  return RunCall(fileblock, WithKey(kReading, key_number),
                 [&] { return fileblock->cursor(key_number).FindKey(ref, key); });
}

bool SearchKey(TFileblock* fileblock, int key_number, RecordRef& ref, IndexKey& key) {
  return RunCall(fileblock, WithKey(kReading, key_number),
                 [&] { return fileblock->cursor(key_number).SearchKey(ref, key); });
}

bool FindKeyAndRef(TFileblock* fileblock, int key_number, RecordRef& ref, IndexKey& key, ScanDirection direction) {
  return RunCall(fileblock, WithKey(kReading, key_number),
                 [&] { return fileblock->cursor(key_number).FindKeyAndRef(ref, key, direction); });
}

bool NextKey(TFileblock* fileblock, int key_number, RecordRef& ref, IndexKey& key) {
  return RunCall(fileblock, WithKey(kReading, key_number),
                 [&] { return fileblock->cursor(key_number).NextKey(ref, key); });
}

bool PrevKey(TFileblock* fileblock, int key_number, RecordRef& ref, IndexKey& key) {
  return RunCall(fileblock, WithKey(kReading, key_number),
                 [&] { return fileblock->cursor(key_number).PrevKey(ref, key); });
}

// Searches on a temporary TreePath instead of the key's cursor, so a later NextKey or PrevKey is
// not affected by the question.
bool KeyExists(TFileblock* fileblock, int key_number, RecordRef ref, const IndexKey& key) {
  return RunCall(fileblock, WithKey(kReading, key_number), [&] {
    Index& index = fileblock->indexes[key_number];
    Target target = index.TargetOf(key, ref);
    // A ref of 0 stands for no particular record: the key alone then decides, and an entry with
    // that key counts whatever record it refers to.
    target.use_ref = target.use_ref && ref != 0;
    // A search that ends without an answer also comes back as false, so false alone does not prove
    // that the key is absent.
    return TreePath().Search(index, target).value_or(false);
  });
}

}  // namespace quorvel
