// Fuzz target: incoming pupils of an import matched with the pupils of a
// small base, under every set of criteria, and the names of the import in
// every form of a person's name.
// The input: two bytes (least significant first) give the criteria (bits 0
// to 9) and the acceptance of several pupils (bit 15); the rest is UTF-16,
// two bytes a character, least significant first (lone surrogates included),
// whose characters 0 separate the name, the first names, the national
// number and the number in the establishment (the civility of the name
// forms). The answer is a pupil of the base or 0; neither the matching nor
// the name forms raise.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "school/queries/life/tests/BaseCorrespondanceEleveEssai.h"
#include "school/queries/people/RequetesVisuProfesseur.h"

using namespace tessaron;
using base_correspondance_eleve_essai::NaissanceEssai;
using base_correspondance_eleve_essai::TBaseCorrespondanceEleveEssai;

namespace {

// Pupils whose names hold accents, blanks, capitals, characters outside the
// ANSI code page and lone surrogates, some alike but for their accents.
TBaseCorrespondanceEleveEssai* BaseCorrespondanceFuzz() {
  static TBaseCorrespondanceEleveEssai* LBase = [] {
    auto* b = CreerNonCompte<TBaseCorrespondanceEleveEssai>();
    const struct {
      const char16_t* Nom;
      const char16_t* Prenom;
      int32_t Annee;
    } LEleves[] = {
        {u"Dupré", u"élodie", 2010},   {u"Duprez", u"Élodie", 2010},
        {u"Dupre", u"Jean Luc", 2011}, {u"Dupre", u"Jean Paul", 2011},
        {u"DUPRE", u"Jean", 0},        {u"", u"", 0},
        {u"Ωmega", u"Ψ", 2009},        {u"a\xD800", u"\xDC00", 2012},
        {u"Lévêque", u"", 2010},       {u"O'Neil", u"Anne-Marie", 2010},
    };
    uint32_t k = 0;
    for (const auto& l : LEleves) {
      TypeEleve e =
          b->EleveEssai(l.Nom, l.Prenom, l.Annee ? NaissanceEssai(l.Annee, 3, 4) : TDateTime());
      e.Prenom2 = l.Prenom;
      ++k;
      if (k % 2) e.NumeroNational = UString(l.Nom) + char16_t(u'0' + k);
      e.NumeroDansEtablissement = k % 3 ? UString(l.Prenom) : UString();
      e.IdentSconet = k % 4;
      e.NumeroDefautEtablissementBase = 1;
      b->CreerEleve(e);
    }
    return b;
  }();
  return LBase;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 2) return 0;
  const uint16_t LEntete = static_cast<uint16_t>(AOctets[0] | (AOctets[1] << 8));
  std::vector<UString> LChamps(1);
  for (size_t k = 2; k + 1 < ATaille; k += 2) {
    const auto c = static_cast<char16_t>(AOctets[k] | (AOctets[k + 1] << 8));
    if (c == 0)
      LChamps.emplace_back();
    else
      LChamps.back().push_back(c);
  }
  LChamps.resize(std::max<size_t>(LChamps.size(), 6));

  TBaseCorrespondanceEleveEssai* b = BaseCorrespondanceFuzz();
  TypeEleve e = b->EleveEssai(LChamps[0], LChamps[1],
                              LEntete & 0x400 ? NaissanceEssai(2010, 3, 4) : TDateTime());
  e.Prenom2 = LChamps[2];
  e.Prenom3 = LChamps[3];
  e.NumeroNational = LChamps[4];
  e.NumeroDansEtablissement = LChamps[5];
  e.IdentSconet = (LEntete >> 11) & 3;
  e.NumeroDefautEtablissementBase = 1;
  const uint32_t n = b->RequetesEleve->ChercherEleveCorrespondant(
      e, static_cast<TypeCriteresIdentificationEleve>(LEntete & CIE_Tous), (LEntete & 0x8000) != 0);
  if (n != 0 && !b->Eleves->ArticleExiste(n)) std::abort();
  for (int m = MNP_Nom; m <= MNP_1er_PrenomFormatte + 1; ++m) {
    const UString LNom = NomEtPrenomSelonMode(LChamps[0], LChamps[1], LChamps[5],
                                              static_cast<TypeModeNomEtPrenom>(m));
    if (m > MNP_1er_PrenomFormatte && !LNom.empty()) std::abort();
  }
  return 0;
}
