// The verifiers' benchmarks' passes: declared verifiers (or some checks of
// one) run over a school base only reporting, and the baseline that reads
// every record of the same tables once. A pass changes nothing: no
// correction option is set. Main thread only.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "database/OptionsVerification.h"
#include "database/VerificateurTable.h"
#include "database/XiObj.h"
#include "foundation/noyau/Chaine.h"
#include "school/base/BaseXiSco.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron::banc {

inline IPtr<IOptionsVerification> OptionsControleSeul() {
  return CreerOptionsVerification(COptVerifExplicite | COptVerifManuelle);
}

// A declared verifier and the table of the base it verifies.
struct TVerificateurRequis {
  const TDeclarationVerificateur& Declaration;
  TXiClientServeur_* Table;
};

// The declaration of AVerificateur and its table in ABase; the program ends
// naming it when none declares it or the base has no such table.
inline TVerificateurRequis VerificateurRequis(TBaseXiSco* ABase,
                                              std::u16string_view AVerificateur) {
  const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
  TXiClientServeur_* t = d != nullptr ? TableDeclaree(ABase, d->Table) : nullptr;
  if (t == nullptr) {
    std::fprintf(stderr, "verifier not declared: %s\n", VersUtf8(UString(AVerificateur)).c_str());
    std::abort();
  }
  return {*d, t};
}

// Each verifier's reference pass, then its checks; what they reported.
inline UString PasseVerificateurs(TBaseXiSco* ABase, std::span<const char16_t* const> ANoms) {
  UString LTexte;
  for (const char16_t* v : ANoms) {
    const TVerificateurRequis r = VerificateurRequis(ABase, v);
    auto w = Nouveau<TVerificateurTableSco>(ABase, r.Table, r.Declaration);
    const IPtr<IOptionsVerification> o = OptionsControleSeul();
    LTexte += TexteCompletErreur(w->VerifierReferencements(o, nullptr));
    LTexte += TexteCompletErreur(w->VerifierSpecifiques(o, nullptr));
  }
  return LTexte;
}

// The declared checks of AVerificateur named by their classes, alone (no
// reference pass); what they reported. The program ends when a name
// matches none of them.
inline UString PasseVerifications(TBaseXiSco* ABase, std::u16string_view AVerificateur,
                                  std::initializer_list<std::u16string_view> AClasses) {
  const TVerificateurRequis r = VerificateurRequis(ABase, AVerificateur);
  auto w = Nouveau<TVerificateurTableSco>(ABase, r.Table, r.Declaration, false);
  size_t LTrouvees = 0;
  for (TFabriqueVerification f : r.Declaration.Verifications) {
    TVerificationUnitaire* v = f();
    bool LGardee = false;
    for (std::u16string_view c : AClasses) LGardee = LGardee || v->ClassName() == c;
    if (!LGardee) {
      v->Detruire();
      continue;
    }
    w->AjouterVerificationUnitaire(v);
    ++LTrouvees;
  }
  if (LTrouvees != AClasses.size()) {
    std::fprintf(stderr, "checks not found in %s\n", VersUtf8(UString(AVerificateur)).c_str());
    std::abort();
  }
  return TexteCompletErreur(w->VerifierSpecifiques(OptionsControleSeul(), nullptr));
}

// The tables of the verifiers, found once before the walks.
inline std::vector<TXiClientServeur_*> TablesVerifiees(TBaseXiSco* ABase,
                                                       std::span<const char16_t* const> ANoms) {
  std::vector<TXiClientServeur_*> r;
  for (const char16_t* v : ANoms) r.push_back(VerificateurRequis(ABase, v).Table);
  return r;
}

// Every record of the tables read once; the records read.
inline size_t LectureTables(const std::vector<TXiClientServeur_*>& ATables) {
  size_t LLus = 0;
  for (TXiClientServeur_* t : ATables) {
    TCustomXi::TBufferTmp LTampon(t);
    for (uint32_t n : t->GetNumerosArticles()) LLus += t->LireArticle(n, LTampon.Get());
  }
  return LLus;
}

// The report of a fixture that should be clean, printed once to stderr when
// it is not (the benchmarks count its length).
inline void SignalerRapport(const char* ACas, const UString& ARapport) {
  if (ARapport.empty()) return;
  std::fprintf(stderr, "%s reported (%zu characters):\n%.2000s\n", ACas, ARapport.size(),
               VersUtf8(ARapport).c_str());
}

}  // namespace tessaron::banc
