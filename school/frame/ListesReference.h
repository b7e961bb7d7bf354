// The services of reference lists, one declaration each from a row of data
// (DeclarerListeReference): creations, one-field setters, a deletion and
// its array form.
//
// What a deletion clears or moves first: the articles of other tables that
// refer to the deleted article, one row per reference, each row's articles
// handed to the service that owns them with the value they take instead
// (0, or a table's default). A row whose table holds no such article calls
// nothing, so that a service not yet served is needed only when there is
// something to hand over ("Service non recensé" otherwise, which undoes the
// deletion). The rows run in the deletion's own level: a refusal anywhere
// undoes every row before it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/InfoType.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"

namespace tessaron {

// Hands the referring articles of ATable (their field AChamp holds the
// deleted article), in the table's order, the value AValeur.
using TLiberateurReferences =
    std::function<void(TBaseXiSco* ABase, TXiClientServeur_* ATable, UStringView AChamp,
                       const std::vector<uint32_t>& AArticles, uint32_t AValeur)>;

struct TReferenceLiberee {
  TXiClientServeur_* (*Table)(TBaseXiSco* ABase) = nullptr;
  // The Cardinal field that refers, dotted into a sub-record
  // ("ScolariteActive.NumeroRegimeSortie").
  const char16_t* Champ = u"";
  TLiberateurReferences Liberer{};
};

// The value the referring articles take: 0 when nil.
using TValeurLiberee = uint32_t (*)(TBaseXiSco* ABase);

// The Avant hook of a deletion: AReferences in order, each on the articles
// of its table whose field holds the deleted article.
THookDeclare LibererReferences(std::vector<TReferenceLiberee> AReferences,
                               TValeurLiberee AValeur = nullptr);

// Runs AReferences for the article ANumero outside a declared hook.
void LibererReferencesDe(TBaseXiSco* ABase, const std::vector<TReferenceLiberee>& AReferences,
                         uint32_t ANumero, uint32_t AValeur);

// The Cardinal field AChamp (dotted) of the record ARecord of ATable's type.
// Raises EInvalidOperation when the record has no such field.
uint32_t& ChampNumeroDe(TXiClientServeur_* ATable, void* ARecord, UStringView AChamp);

// Through the array setter AMethode of the service I: (articles, value,
// AAvantOption..., OOT_AnnulerSiErreur); a failure raises, and so does a
// failing result.
template <class I, auto AMethode, auto... AAvantOption>
TLiberateurReferences ParTableau() {
  return [](TBaseXiSco* B, TXiClientServeur_*, UStringView, const std::vector<uint32_t>& l,
            uint32_t v) {
    LeverSiErreur(
        (ServiceRequis<I>(B).get()->*AMethode)(l, v, AAvantOption..., OOT_AnnulerSiErreur));
  };
}

// Through the array deletion AMethode of the service I: (articles,
// AAvantOption..., OOT_AnnulerSiErreur); the value is not read; a failing
// result raises.
template <class I, auto AMethode, auto... AAvantOption>
TLiberateurReferences ParSuppressionTableau() {
  return [](TBaseXiSco* B, TXiClientServeur_*, UStringView, const std::vector<uint32_t>& l,
            uint32_t) {
    LeverSiErreur((ServiceRequis<I>(B).get()->*AMethode)(l, AAvantOption..., OOT_AnnulerSiErreur));
  };
}

// Through the single deletion AMethode of the service I, one article after
// the other; the value is not read.
template <class I, auto AMethode>
TLiberateurReferences ParSuppression() {
  return
      [](TBaseXiSco* B, TXiClientServeur_*, UStringView, const std::vector<uint32_t>& l, uint32_t) {
        for (uint32_t n : l) (ServiceRequis<I>(B).get()->*AMethode)(n);
      };
}

// Through the single setter AMethode of the service I: (article, value),
// one after the other.
template <class I, auto AMethode>
TLiberateurReferences ParArticle() {
  return [](TBaseXiSco* B, TXiClientServeur_*, UStringView, const std::vector<uint32_t>& l,
            uint32_t v) {
    for (uint32_t n : l) (ServiceRequis<I>(B).get()->*AMethode)(n, v);
  };
}

// Through the whole-record write AMethode of the service I (article,
// record of type T), one article after the other: each read, its field set
// to the value, written. Raises EInvalidOperation when the table's records
// are not of type T.
template <class I, class T, auto AMethode>
TLiberateurReferences ParModele() {
  return [](TBaseXiSco* B, TXiClientServeur_* t, UStringView c, const std::vector<uint32_t>& l,
            uint32_t v) {
    if (t->Description().TypeInfo != InfoType<T>())
      throw EInvalidOperation(u"enregistrement d'un autre type que la table");
    for (uint32_t n : l) {
      T e{};
      t->LireArticle(n, &e);
      ChampNumeroDe(t, &e, c) = v;
      (ServiceRequis<I>(B).get()->*AMethode)(n, e);
    }
  };
}

// A reference list's service: Creer (and CreerSurModele) from the table's
// defaults, the setters of one field, Supprimer and SupprimerTableau (the
// array in one level, each element in its own, successes counted) that
// first free the references.
struct TListeReference {
  const char16_t* Nom = u"";
  TGUID Interface{};
  TXiClientServeur_* (*Table)(TBaseXiSco* ABase) = nullptr;
  bool CreerSurModele = true;
  // Before Creer, respectively CreerSurModele (a refusal, a field the
  // service sets).
  THookDeclare AvantCreer{};
  THookDeclare AvantCreerSurModele{};
  // {method, field}: an empty field is the method's name after "Modifier".
  std::vector<std::pair<const char16_t*, const char16_t*>> Setters{};
  // The table's refusal of its default articles checked by the setters,
  // respectively the deletions; else the article's existence alone.
  bool SettersControles = false;
  bool SuppressionControlee = false;
  bool Tableau = true;
  // The array form counts no success, and keeps under OOT_AnnulerSiErreur
  // the elements deleted before a failure.
  bool TableauSansSucces = false;
  bool TableauGarderPrecedents = false;
  std::vector<TReferenceLiberee> References{};
  TValeurLiberee Valeur = nullptr;
};

// The declaration of AListe's service; the caller adds what the list has
// more (links, operations written by hooks).
TDeclarationService DeclarerListeReference(TListeReference AListe);

}  // namespace tessaron
