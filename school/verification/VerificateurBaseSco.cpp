/*
 * Fills a verifier with one table verifier per declared row, in two passes over the same row list.
 * The first pass takes the rows marked CP; the second, made by the derived class after it has
 * called the inherited method, takes the rest. A row without a declaration, or whose table the
 * base lacks, is skipped silently.
 */
#include "school/verification/VerificateurBaseSco.h"

#include "database/OptionsLibrairies.h"
#include "school/base/BaseXiSco.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {

TVerificateurBaseCP::TVerificateurBaseCP(TBaseXiSco* ABase, bool AVerificationFinLecture,
                                         uint8_t AOptionsAuto)
    : TVerificateurBase(ABase, AVerificationFinLecture, AOptionsAuto) {}

void TVerificateurBaseCP::CreerVerificateursTables() {
  CreerVerificateursDeclares(true);
}

void TVerificateurBaseCP::CreerVerificateursDeclares(bool ACP) {
  // The cast needs no check: both constructors accept only a TBaseXiSco.
  auto* LBase = static_cast<TBaseXiSco*>(Base());
  for (const TLigneVerificateurSco& l : LignesVerificateursSco()) {
    if (l.CP != ACP) continue;
    const TDeclarationVerificateur* d = VerificateurDeclare(l.Verificateur);
    if (!d) continue;
    if (TXiClientServeur_* t = TableDeclaree(LBase, l.Table))
      AjouterVerificateurTable(CreerNonCompte<TVerificateurTableSco>(LBase, t, *d));
  }
}

void TVerificateurBaseSco::CreerVerificateursTables() {
  TVerificateurBaseCP::CreerVerificateursTables();
  CreerVerificateursDeclares(false);
}

IPtr<IInterface> CreerVerificateurBaseSco(TBaseXi* ABase) {
  auto* LBase = dynamic_cast<TBaseXiSco*>(ABase);
  if (!LBase) return nullptr;
  IPtr<IVerifiable> v = Nouveau<TVerificateurBaseSco>(
      LBase, OptionsLibrairies().netbase.verificationpostlecture, KOptionsVerificationBaseSco);
  return v;
}

}  // namespace tessaron
