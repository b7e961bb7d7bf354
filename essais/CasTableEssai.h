// The checks of a table's declarations from a table of cases: each case
// creates, modifies or deletes one record and says how the table must take
// it (accepted, a key another record holds in a unique index, a missing
// reference, a record still referenced, a protected record). The kit reads
// the table's own declared indexes and references to find why a record is
// refused, runs the operation, and checks that a refusal raised and left the
// table as it was (records, counters, order of every index).
//
//   const essai::TCasTable<TypeMention> LCas[] = {
//       {"same wording", essai::OpCreer, [](TypeMention& m) { m.Libelle = u"Bien"; }, {},
//        essai::IssueDoublon},
//   };
//   EXPECT_EQ(essai::VerifierCasTable(*Mentions, LCas), "");
#pragma once

#include <functional>
#include <span>
#include <string>

#include "database/IndexXi.h"
#include "database/InfosChamps.h"
#include "database/Xi.h"
#include "database/XiCS.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron::essai {

enum TypeOperationTable { OpCreer, OpModifier, OpSupprimer };
enum TypeIssueTable {
  IssueAcceptee,
  IssueDoublon,
  IssueReferenceManquante,
  IssueReferencee,
  IssueProtegee
};

inline const char* NomIssueTable(TypeIssueTable AIssue) {
  static const char* const LNoms[] = {"accepted", "duplicate key", "missing reference",
                                      "still referenced", "protected"};
  return LNoms[AIssue];
}

template <class T>
struct TCasTable {
  const char* Nom;
  TypeOperationTable Operation;
  // The record's fields, over the table's defaults (creation) or the
  // record as it is (modification); unused for a deletion.
  std::function<void(T&)> Remplir;
  // The record modified or deleted.
  std::function<uint32_t()> Numero;
  TypeIssueTable Attendue;
};

// Records, counters and the order of every index, as one text.
inline std::string EtatTableEssai(const TXiClientServeur_& ATable) {
  std::string r =
      std::to_string(ATable.NbArticles()) + " " + std::to_string(ATable.DernierIdent()) + "\n";
  for (uint32_t n : ATable.GetNumerosArticles()) {
    r += std::to_string(n) + ":";
    const void* e = ATable.Enregistrement(n);
    for (const TInfoChamp* c : ATable.GetInfosChamps().GetListeChamps())
      r += VersUtf8(TexteValeur(c->TypeInfo(), c->Adresse(e))) + ";";
    r += "\n";
  }
  for (const auto& h : ATable.Hooks())
    if (auto* i = dynamic_cast<TIndexXi*>(h.get())) {
      r += VersUtf8(i->ToString()) + ":";
      for (uint32_t n : i->ListeNumeros()) r += " " + std::to_string(n);
      r += "\n";
    }
  return r;
}

// The unique index in which another record than ANumero holds the record's
// key; empty when none.
inline std::string IndexEnDoublonEssai(const TXiClientServeur_& ATable, const void* AEnregistrement,
                                       uint32_t ANumero) {
  for (const auto& h : ATable.Hooks())
    if (auto* i = dynamic_cast<TIndexComparaison_*>(h.get())) {
      if (i->Filtre()(AEnregistrement) != modeUnique) continue;
      const uint32_t n = i->Chercher(AEnregistrement, 0);
      if (n != 0 && n != ANumero) return VersUtf8(i->ToString());
    }
  return {};
}

// What the table's declarations say of the case.
template <class T>
TypeIssueTable IssueDeclareeEssai(TXiClientServeur<T>& ATable, TypeOperationTable AOperation,
                                  const T& ARecord, uint32_t ANumero) {
  if (AOperation == OpSupprimer) {
    if (!ATable.PeutSupprimer(ANumero)) return IssueProtegee;
    for (const TReferencement* r : ATable.ReferencementsEntrants())
      if (!r->ListeNumerosReferencant(&ATable, ANumero, true).empty()) return IssueReferencee;
    return IssueAcceptee;
  }
  if (AOperation == OpModifier && !ATable.PeutModifier(ANumero)) return IssueProtegee;
  if (!ATable.ListeReferencesInvalides(&ARecord).empty()) return IssueReferenceManquante;
  if (!IndexEnDoublonEssai(ATable, &ARecord, AOperation == OpModifier ? ANumero : 0).empty())
    return IssueDoublon;
  return IssueAcceptee;
}

// The cases in their order (each sees the table the previous ones left);
// the text of every disagreement, empty when there is none. A protected
// record is checked only through PeutModifier and PeutSupprimer, which the
// services ask before they change a record.
template <class T>
std::string VerifierCasTable(TXiClientServeur<T>& ATable, std::span<const TCasTable<T>> ACas) {
  std::string LEcarts;
  for (const TCasTable<T>& c : ACas) {
    const auto Ecart = [&](const std::string& ATexte) {
      LEcarts += std::string(c.Nom) + ": " + ATexte + "\n";
    };
    const uint32_t n = c.Numero ? c.Numero() : 0;
    T LRecord{};
    if (c.Operation == OpCreer) {
      ATable.InitialiserArticle(&LRecord);
    } else if (c.Operation == OpModifier) {
      ATable.Lire(n, LRecord);
    }
    if (c.Remplir && c.Operation != OpSupprimer) c.Remplir(LRecord);
    const TypeIssueTable LDeclaree = IssueDeclareeEssai(ATable, c.Operation, LRecord, n);
    if (LDeclaree != c.Attendue)
      Ecart(std::string("the declarations give ") + NomIssueTable(LDeclaree) + ", expected " +
            NomIssueTable(c.Attendue));
    if (LDeclaree == IssueProtegee) continue;
    const std::string LAvant = EtatTableEssai(ATable);
    bool LRefusee = false;
    try {
      if (c.Operation == OpCreer) {
        ATable.CreerArticle(LRecord);
      } else if (c.Operation == OpModifier) {
        ATable.Modifier(n, LRecord);
      } else {
        ATable.Supprimer(n);
      }
    } catch (const Exception&) {
      LRefusee = true;
    }
    if (LRefusee != (c.Attendue != IssueAcceptee)) Ecart(LRefusee ? "refused" : "accepted");
    if (LRefusee && EtatTableEssai(ATable) != LAvant) Ecart("a refusal changed the table");
  }
  return LEcarts;
}

template <class T, size_t N>
std::string VerifierCasTable(TXiClientServeur<T>& ATable, const TCasTable<T> (&ACas)[N]) {
  return VerifierCasTable(ATable, std::span<const TCasTable<T>>(ACas, N));
}

}  // namespace tessaron::essai
