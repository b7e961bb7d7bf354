#include "school/archives/TypesArchives.h"

#include <vector>

namespace tessaron {

uint32_t TMethodesFichiersAnnexesArchives::EnsembleEnCardinal(
    const TypeFichiersAnnexesArchives& AEnsemble) {
  static_assert(TypeFichiersAnnexesArchives::NombreOctets == 2);
  return static_cast<uint32_t>(AEnsemble.Octets()[0]) |
         (static_cast<uint32_t>(AEnsemble.Octets()[1]) << 8);
}

TypeFichiersAnnexesArchives TMethodesFichiersAnnexesArchives::CardinalEnEnsemble(uint32_t AValeur) {
  TypeFichiersAnnexesArchives r;
  r.Octets()[0] = static_cast<uint8_t>(AValeur & 0xFF);
  // Only the values of the enumeration: bit 8 is the last one.
  r.Octets()[1] = static_cast<uint8_t>((AValeur >> 8) & 0x01);
  return r;
}

UString NomEntreeArchiveNormalise(UStringView ANom) {
  UString r(ANom);
  for (char16_t& c : r)
    if (c == u'\\') c = u'/';
  return r;
}

namespace {

char16_t MinusculeArchive(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  // Latin-1 capitals (accented names of the resource texts).
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
  return c;
}

}  // namespace

bool CorrespondMasqueArchive(UStringView ANom, UStringView AMasque) {
  UString m = NomEntreeArchiveNormalise(AMasque);
  // "*.*" stands for every name, with or without a dot.
  for (size_t p; (p = m.find(u"*.*")) != UString::npos;) m.replace(p, 3, u"*");
  // Iterative wildcard match with one backtracking point (linear in practice).
  size_t n = 0, k = 0, LEtoile = UString::npos, LReprise = 0;
  while (n < ANom.size()) {
    if (k < m.size() && m[k] == u'*') {
      LEtoile = k++;
      LReprise = n;
    } else if (k < m.size() &&
               (m[k] == u'?' || MinusculeArchive(m[k]) == MinusculeArchive(ANom[n]))) {
      ++k;
      ++n;
    } else if (LEtoile != UString::npos) {
      k = LEtoile + 1;
      n = ++LReprise;
    } else {
      return false;
    }
  }
  while (k < m.size() && m[k] == u'*') ++k;
  return k == m.size();
}

}  // namespace tessaron

#include "foundation/objets/JournauxEvenements.h"

namespace tessaron {

void JournaliserArchive(const UString& APriorite, const UString& ATexte, const UString& ATitre) {
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
    j->AjouterEvenement(u"Base", APriorite, 1, ATexte, ATitre);
}

}  // namespace tessaron
