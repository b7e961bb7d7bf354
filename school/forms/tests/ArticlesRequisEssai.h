// Articles of the stored-form test base that pass their table's reference
// checks and, made for a form, write through it without a reference error.
// An article starts from its table's defaults and what the test sets; then
// each reference its memory table requires and, made for a form, each
// reference the form declares required (TReferenceStockee), when left empty,
// points at the shared article of the target table (by kind: of the table
// of the record's kind).
// A shared article is made once per table, from the table's defaults, with
// its memory table's required references filled the same way. Tables are
// named as the base file names them, or given as memory tables or forms.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/Exceptions.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/tests/FormesScoEssai.h"

namespace tessaron::essai {

// The memory and stored records of a stored form class.
template <class T, class TNet, class TBase>
T MemoireDeForme(const TFormeStockeeGenerique<T, TNet, TBase>*);
template <class T, class TNet, class TBase>
TNet StockeDeForme(const TFormeStockeeGenerique<T, TNet, TBase>*);
template <class TForme>
using TMemoireDe = decltype(MemoireDeForme(static_cast<TForme*>(nullptr)));
template <class TForme>
using TStockeDe = decltype(StockeDeForme(static_cast<TForme*>(nullptr)));

class TArticlesRequisEssai {
 public:
  explicit TArticlesRequisEssai(TBaseFormesScoEssai& ABase) : FNet(*ABase.Net), FXi(ABase.Xi()) {}
  // Over any stored base of the tests' forms and its memory base.
  TArticlesRequisEssai(TNetBaseFormesSco& ANet, TBaseXi* AXi) : FNet(ANet), FXi(AXi) {}

  // The memory table of the stored table ANom; raises EInvalidOperation when
  // the base declares no such table or it has no memory table.
  TXiClientServeur_* Table(const UString& ANom) const {
    for (const TDeclarationTableStockee* d : FNet.Declarations) {
      if (d->Nom != ANom) continue;
      TXiClientServeur_* t = d->ClasseTable ? FXi->GetTableDeClasse(*d->ClasseTable) : nullptr;
      if (!t) break;
      return t;
    }
    throw EInvalidOperation(u"Table sans table mémoire : " + ANom);
  }

  // A new article of the stored table ANom: its table's defaults and the
  // references its memory table requires.
  uint32_t Creer(const UString& ANom) { return CreerParDefaut(Table(ANom)); }

  // A new article of ATable: its defaults, what ARemplir sets, then the
  // references the table requires.
  template <class T>
  uint32_t Creer(TXiClientServeur<T>* ATable,
                 const std::type_identity_t<std::function<void(T&)>>& ARemplir = {}) {
    T r;
    ATable->ValeursParDefaut(r);
    if (ARemplir) ARemplir(r);
    CompleterMemoire(ATable, &r);
    return ATable->CreerArticle(r);
  }

  // A new article of the table of AForme: as above, and first the references
  // AForme declares required (with AOptionnelles, its optional ones too).
  // References that the form translates in its own steps are not seen.
  template <class TForme>
  uint32_t CreerPourForme(
      TForme* AForme,
      const std::type_identity_t<std::function<void(TMemoireDe<TForme>&)>>& ARemplir = {},
      bool AOptionnelles = false) {
    using T = TMemoireDe<TForme>;
    if (!AForme) throw EInvalidOperation(u"Forme absente");
    auto* t = dynamic_cast<TXiClientServeur<T>*>(AForme->GetTable());
    if (!t) throw EInvalidOperation(u"Forme sans table mémoire : " + AForme->GetNom());
    T r;
    t->ValeursParDefaut(r);
    if (ARemplir) ARemplir(r);
    for (const TReferenceStockee& x : AForme->ReferencesDeclarees())
      if (x.Obligatoire || AOptionnelles) CompleterReferenceStockee(x, InfoType<T>(), &r);
    CompleterMemoire(t, &r);
    return t->CreerArticle(r);
  }

  // Every article of every declared table gets what the stored form and the
  // memory table require: each required reference left empty points at the
  // shared article of its target table (references that a form checks in
  // its own steps or in sub-records are not seen). An article whose table
  // refuses the change stays as it was. Returns the articles changed.
  int32_t CompleterArticlesExistants() {
    int32_t LChanges = 0;
    for (const TDeclarationTableStockee* d : FNet.Declarations) {
      TXiClientServeur_* t = d->ClasseTable ? FXi->GetTableDeClasse(*d->ClasseTable) : nullptr;
      const auto* LForme =
          dynamic_cast<const IAvecPlanFormeStockee*>(FNet.GetNetTableParNom(d->Nom));
      if (!t) continue;
      const TDescriptionEnregistrement& LDescription = t->Description();
      TEnregistrementLibre LEnregistrement(LDescription);
      for (uint32_t n : t->GetNumerosArticles()) {
        if (!t->LireArticle(n, LEnregistrement.Donnees)) continue;
        const std::vector<uint8_t> LAvant = Octets(LDescription, LEnregistrement.Donnees);
        if (LForme)
          LForme->Plan().CompleterReferencesObligatoires(
              LEnregistrement.Donnees, [this](TXiClientServeur_* c) { return Partage(c); });
        CompleterMemoire(t, LEnregistrement.Donnees);
        if (Octets(LDescription, LEnregistrement.Donnees) == LAvant) continue;
        try {
          t->Modifier(n, LEnregistrement.Donnees);
          ++LChanges;
        } catch (const Exception&) {
          // Refused by the table's own rules: the article stays as it was.
        }
      }
    }
    return LChanges;
  }

  // The article that empty references to ATable point at (made at first use).
  uint32_t Partage(TXiClientServeur_* ATable) {
    if (const auto i = FLignes.find(ATable); i != FLignes.end()) return i->second;
    if (!FEnCours.insert(ATable).second)
      throw EInvalidOperation(u"Références requises en cycle : " + UString(ATable->ClassName()));
    struct TFin {
      std::set<const TXiClientServeur_*>& e;
      const TXiClientServeur_* t;
      ~TFin() { e.erase(t); }
    } LFin{FEnCours, ATable};
    uint32_t n = 0;
    try {
      n = CreerParDefaut(ATable);
    } catch (const Exception&) {
      // A default article that the table refuses (a key already taken): an
      // article already there serves.
      const std::vector<uint32_t> LNumeros = ATable->GetNumerosArticles();
      if (LNumeros.empty()) throw;
      n = LNumeros.front();
    }
    FLignes[ATable] = n;
    return n;
  }
  // ANumero of ATable becomes the article that empty references point at.
  void Utiliser(const TXiClientServeur_* ATable, uint32_t ANumero) { FLignes[ATable] = ANumero; }

  // A text that no earlier call gave ("A1", "A2" ...): the names and codes
  // that tell apart the articles of a table with a unique key.
  UString Texte() { return u"A" + U(std::to_string(++FTextes)); }

  // The Ident of an article (0 for 0).
  static uint32_t Ident(const TXiClientServeur_* ATable, uint32_t ANumero) {
    return ANumero ? ATable->GetIdent(ANumero) : 0;
  }

 private:
  // A record of a table known only by its description.
  struct TEnregistrementLibre {
    const TDescriptionEnregistrement& d;
    void* Donnees;
    explicit TEnregistrementLibre(const TDescriptionEnregistrement& ADescription)
        : d(ADescription),
          Donnees(::operator new (d.TailleEnregistrement,
                                  std::align_val_t{d.AlignementEnregistrement})) {
      d.ConstruireEnregistrement(Donnees);
    }
    ~TEnregistrementLibre() {
      d.DetruireEnregistrement(Donnees);
      ::operator delete (Donnees, std::align_val_t{d.AlignementEnregistrement});
    }
    TEnregistrementLibre(const TEnregistrementLibre&) = delete;
    TEnregistrementLibre& operator=(const TEnregistrementLibre&) = delete;
  };

  // The record's bytes as they lie: completing changes only reference
  // numbers in place, so two copies of one record tell whether it changed.
  static std::vector<uint8_t> Octets(const TDescriptionEnregistrement& d,
                                     const void* AEnregistrement) {
    const auto* p = static_cast<const uint8_t*>(AEnregistrement);
    return std::vector<uint8_t>(p, p + d.TailleEnregistrement);
  }

  uint32_t CreerParDefaut(TXiClientServeur_* ATable) {
    TEnregistrementLibre LEnregistrement(ATable->Description());
    ATable->InitialiserArticle(LEnregistrement.Donnees);
    CompleterMemoire(ATable, LEnregistrement.Donnees);
    return ATable->CreerArticle(LEnregistrement.Donnees);
  }

  // Points the record's invalid references at the shared articles.
  void CompleterMemoire(TXiClientServeur_* ATable, void* AEnregistrement) {
    for (const TReferencement* r : ATable->ListeReferencesInvalides(AEnregistrement))
      r->ConvertirReference(AEnregistrement, &VersPartage, this);
  }
  static uint32_t VersPartage(void* AContexte, TXiClientServeur_* ACible, uint32_t ANumero, bool,
                              bool AParIdent) {
    if (!ACible) return ANumero;
    const uint32_t n = static_cast<TArticlesRequisEssai*>(AContexte)->Partage(ACible);
    return AParIdent ? ACible->GetIdent(n) : n;
  }

  static const TInfoChampType* Champ(const TInfoType* AType, const char16_t* ANom) {
    if (!ANom) return nullptr;
    for (const TInfoChampType& c : AType->Champs)
      if (c.Nom == ANom) return &c;
    return nullptr;
  }
  // An empty memory number of a declared reference points at the shared
  // article of its table.
  void CompleterReferenceStockee(const TReferenceStockee& x, const TInfoType* AType,
                                 void* AEnregistrement) {
    char* p = static_cast<char*>(AEnregistrement);
    const TInfoChampType* n = Champ(AType, x.ChampNumero);
    if (!n || n->Type->TailleCpp != 4) return;
    uint32_t v = 0;
    std::memcpy(&v, p + n->OffsetCpp, 4);
    if (v != 0) return;
    TXiClientServeur_* t = nullptr;
    if (x.ChampGenre) {
      const TInfoChampType* g = Champ(AType, x.ChampGenre);
      if (!g) return;
      t = TableDeGenre(FXi, x.TypeGenre ? x.TypeGenre : g->Type,
                       g->Type->LireOrdinal(p + g->OffsetCpp), x.GenresAcceptes);
    } else if (x.Cible) {
      t = FXi->GetTableDeClasse(*x.Cible);
    }
    if (!t) return;
    v = Partage(t);
    std::memcpy(p + n->OffsetCpp, &v, 4);
  }

  TNetBaseFormesSco& FNet;
  TBaseXi* FXi;
  std::map<const TXiClientServeur_*, uint32_t> FLignes;
  std::set<const TXiClientServeur_*> FEnCours;
  uint32_t FTextes = 0;
};

}  // namespace tessaron::essai
