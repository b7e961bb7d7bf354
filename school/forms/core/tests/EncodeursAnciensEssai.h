// Sections of a stored table in the layout of any of its forms, older ones
// included (which the program reads but never writes), for tests and seeds:
// - SectionStockee: stored records of the form's own layout, built empty,
//   filled field by field by name, written through the form's serialiser
//   after the section's header, each one behind its article marker;
// - TEncodeurAncien<TForme>: an older form that writes the memory records,
//   as the current form of a declaration's copy (whole files).
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <new>
#include <vector>

#include "database/NetXi.h"
#include "database/XiObj.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/InfoType.h"
#include "school/forms/core/NetXiScoType.h"

namespace tessaron::essai {

// One stored record of a form's layout, empty at construction.
class TEnregistrementStockeEssai {
 public:
  explicit TEnregistrementStockeEssai(const TDescriptionEnregistrement& ADescription)
      : FDescription(ADescription),
        FRecord(::operator new(ADescription.TailleEnregistrement,
                               std::align_val_t(ADescription.AlignementEnregistrement))) {
    FDescription.ConstruireEnregistrement(FRecord);
  }
  ~TEnregistrementStockeEssai() {
    FDescription.DetruireEnregistrement(FRecord);
    ::operator delete(FRecord, std::align_val_t(FDescription.AlignementEnregistrement));
  }
  TEnregistrementStockeEssai(const TEnregistrementStockeEssai&) = delete;
  TEnregistrementStockeEssai& operator=(const TEnregistrementStockeEssai&) = delete;

  const void* get() const { return FRecord; }
  const TInfoType& Type() const { return *FDescription.TypeInfo; }
  // The top-level field ANom; none when the layout has no such field.
  const TInfoChampType* Champ(UStringView ANom) const {
    for (const TInfoChampType& c : Type().Champs)
      if (c.Nom == ANom) return &c;
    return nullptr;
  }
  bool A(UStringView ANom) const { return Champ(ANom) != nullptr; }
  // An integer or enumeration field (up to 32 bits); an absent field, or one
  // of another kind, raises EInvalidOperation: a seed must not silently lose
  // the value it means to store.
  void Ordinal(UStringView ANom, int64_t AValeur) {
    const TInfoChampType& c = Verifie(ANom, {tkInteger, tkEnumeration, tkChar, tkWChar});
    c.Type->EcrireOrdinal(Adresse(c), AValeur);
  }
  void Texte(UStringView ANom, const UString& AValeur) {
    *static_cast<UString*>(Adresse(Verifie(ANom, {tkUString}))) = AValeur;
  }
  // Every top-level string field gets APrefixe followed by its own name, so
  // that two records given different prefixes differ in every label.
  void Textes(const UString& APrefixe) {
    for (const TInfoChampType& c : Type().Champs)
      if (c.Type->Genre == tkUString) *static_cast<UString*>(Adresse(c)) = APrefixe + c.Nom;
  }

 private:
  const TInfoChampType& Verifie(UStringView ANom,
                                std::initializer_list<TypeGenreType> AGenres) const {
    const TInfoChampType* c = Champ(ANom);
    if (!c) throw EInvalidOperation(u"Champ stocké absent : " + UString(ANom));
    if (std::find(AGenres.begin(), AGenres.end(), c->Type->Genre) == AGenres.end())
      throw EInvalidOperation(u"Champ stocké d'un autre genre : " + UString(ANom));
    return *c;
  }
  void* Adresse(const TInfoChampType& c) { return static_cast<char*>(FRecord) + c.OffsetCpp; }

  const TDescriptionEnregistrement& FDescription;
  void* FRecord;
};

// The section of ANombre articles in AForme's layout: the header (the highest
// Ident written, the count), then each article's marker and record. Record k
// (1-based) is built empty with Ident AIdentDebut + k - 1 when the layout has
// an Ident, then given to ARemplir.
inline std::vector<uint8_t> SectionStockee(
    TNetXi& AForme, uint32_t ANombre,
    const std::function<void(TEnregistrementStockeEssai&, uint32_t)>& ARemplir = {},
    uint32_t AIdentDebut = 1) {
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  auto Cardinal = [&](uint32_t v) {
    const uint8_t o[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    f->EcrireOctets(o, 4);
  };
  Cardinal(ANombre ? AIdentDebut + ANombre - 1 : 0);
  Cardinal(ANombre);
  for (uint32_t k = 1; k <= ANombre; ++k) {
    TEnregistrementStockeEssai r(*AForme.Serialisateur());
    if (r.A(u"Ident")) r.Ordinal(u"Ident", AIdentDebut + k - 1);
    if (ARemplir) ARemplir(r, k);
    Cardinal(CMarqueurArticle);
    AForme.EcrireArticle(f.get(), r.get());
  }
  return LFlux.Octets();
}

// The older form TForme writing: the mirror of its reading's generic steps
// (same-named fields copied, memory enumerations to bytes, references back to
// Idents); its own reading step is not inverted, so what that step derives
// is written as the memory record holds it. Put it in a declaration's copy
// as its current form (DeclarationEncodeur of FormesScoClassesCoursEssai.h).
template <class TForme>
class TEncodeurAncien : public TForme {
 public:
  using TForme::TForme;
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>& AErreur, uint32_t,
                           int32_t AMode) override {
    if (AMode != 2) this->Plan().VersStockage(AMemoire, AStocke, AErreur);
  }
};

}  // namespace tessaron::essai
