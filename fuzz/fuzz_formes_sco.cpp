// Fuzz target: a declared table of the school base reading its data section
// of outside. The input is one byte choosing the form (0: current; k: the
// older row k - 1 of its cascade, modulo their count), the stored table's
// name ending with a zero byte, then the section (header, markers, records),
// read into a new school base that holds its initial records and declares
// that table alone. A read that fails or not, the table must stay
// consistent: every article has an Ident that its index gives back.
#include <cstdint>
#include <cstring>
#include <string>

#include "school/forms/tests/FormesScoEssai.h"

using namespace tessaron;
using namespace tessaron::essai;

namespace {

void VerifierFormesSco(bool ACondition) {
  if (!ACondition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 2) return 0;
  const auto* LFin = static_cast<const uint8_t*>(std::memchr(AOctets + 1, 0, ATaille - 1));
  if (!LFin) return 0;
  const UString LNom = DepuisUtf8(std::string(reinterpret_cast<const char*>(AOctets + 1),
                                              static_cast<size_t>(LFin - AOctets - 1)));
  const TDeclarationTableStockee* LDeclaration = DeclarationTableSco(LNom);
  if (!LDeclaration) return 0;
  // Only this table's form is declared: the others' would be made and freed
  // again for each input.
  TBaseFormesScoEssai b(TListeDeclarationsTables{LDeclaration});
  b.Nouvelle();
  TNetXi* LForme = b.InstancierForme(*LDeclaration, AOctets[0]);
  if (!LForme) return 0;
  const size_t LDebut = static_cast<size_t>(LFin - AOctets) + 1;
  b.LireSection(LNom, AOctets + LDebut, ATaille - LDebut);
  if (TXiClientServeur_* t = LForme->GetTable())
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      VerifierFormesSco(t->GetIdent(n) != 0 && t->GetNumeroParIdent(t->GetIdent(n)) == n);
    }
  return 0;
}
