// Fuzz target: the reader of the orientations file. The input is the file's
// content; every element and attribute is walked, and a document read is
// written and read back with as many levels. Refusals are EConvertError and
// EXMLDocError; anything else escaping, or a crash, stops the run.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/base/Orientations.h"

using namespace tessaron;

namespace {

size_t ParcourirOrientations(IXMLORIENTATIONS& d) {
  size_t LTaille = d.GetVERSION().size();
  for (int32_t n = 0; n < d.GetCount(); ++n) {
    IPtr<IXMLORIENTATIONS_NIVEAU> v = d.Get_Item(n);
    LTaille += v->GetLibelle().size();
    for (int32_t o = 0; o < v->GetCount(); ++o) {
      IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION> x = v->Get_Item(o);
      LTaille += x->GetLibelle().size() + x->GetCycle().size() + x->GetNature().size();
      for (int32_t s = 0; s < x->GetCount(); ++s) {
        IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> y = x->Get_Item(s);
        LTaille += y->GetLibelle().size();
        for (int32_t p = 0; p < y->GetCount(); ++p) {
          IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> z = y->Get_Item(p);
          LTaille += z->GetLibelle().size() + z->GetLibelle2().size() + z->GetLibelle3().size();
        }
      }
    }
  }
  return LTaille;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  IPtr<IXMLORIENTATIONS> d;
  try {
    d = LireORIENTATIONS(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
  } catch (const EConvertError&) {
    return 0;
  } catch (const EXMLDocError&) {
    return 0;
  }
  (void)ParcourirOrientations(*d);
  // What was read is written and read again. The declaration kept may name
  // another encoding than the UTF-8 written, so only its structure is
  // compared.
  try {
    IPtr<IXMLORIENTATIONS> r = LireORIENTATIONS(d->EnregistrerTexte());
    (void)ParcourirOrientations(*r);
    if (r->GetCount() != d->GetCount()) std::abort();
  } catch (const EConvertError&) {
  } catch (const EXMLDocError&) {
  }
  return 0;
}
