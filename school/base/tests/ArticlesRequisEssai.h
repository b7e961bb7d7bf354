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
#include "school/base/NetXiScoType.h"
#include "school/base/TraductionReferences.h"
#include "school/base/tests/FormesScoEssai.h"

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
  explicit TArticlesRequisEssai(TBaseFormesScoEssai& ABase) : FBase(ABase) {}

  // The memory table of the stored table ANom; raises EInvalidOperation when
  // the base declares no such table or it has no memory table.
  TXiClientServeur_* Table(const UString& ANom) const {
    for (const TDeclarationTableStockee* d : FBase.Net->Declarations) {
      if (d->Nom != ANom) continue;
      TXiClientServeur_* t =
          d->ClasseTable ? FBase.Xi()->GetTableDeClasse(*d->ClasseTable) : nullptr;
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
    const uint32_t n = CreerParDefaut(ATable);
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
  uint32_t CreerParDefaut(TXiClientServeur_* ATable) {
    const TDescriptionEnregistrement& d = ATable->Description();
    const std::align_val_t LAlignement{d.AlignementEnregistrement};
    struct TLiberer {
      const TDescriptionEnregistrement& d;
      std::align_val_t a;
      void operator()(void* p) const {
        d.DetruireEnregistrement(p);
        ::operator delete(p, a);
      }
    };
    void* p = ::operator new(d.TailleEnregistrement, LAlignement);
    d.ConstruireEnregistrement(p);
    const std::unique_ptr<void, TLiberer> LEnregistrement(p, TLiberer{d, LAlignement});
    ATable->InitialiserArticle(p);
    CompleterMemoire(ATable, p);
    return ATable->CreerArticle(p);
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
      t = TableDeGenre(FBase.Xi(), x.TypeGenre ? x.TypeGenre : g->Type,
                       g->Type->LireOrdinal(p + g->OffsetCpp), x.GenresAcceptes);
    } else if (x.Cible) {
      t = FBase.Xi()->GetTableDeClasse(*x.Cible);
    }
    if (!t) return;
    v = Partage(t);
    std::memcpy(p + n->OffsetCpp, &v, 4);
  }

  TBaseFormesScoEssai& FBase;
  std::map<const TXiClientServeur_*, uint32_t> FLignes;
  std::set<const TXiClientServeur_*> FEnCours;
  uint32_t FTextes = 0;
};

}  // namespace tessaron::essai
