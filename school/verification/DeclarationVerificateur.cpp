#include "school/verification/DeclarationVerificateur.h"

#include <map>
#include <mutex>
#include <set>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Ponderation.h"

namespace tessaron {

TS_RESOURCESTRING(RS_VerificateurDeclareDeuxFois, u"Vérificateur déclaré deux fois : %s");
TS_RESOURCESTRING(RS_VerificateurHorsListe,
                  u"Vérificateur déclaré hors de la liste de la base : %s");
TS_RESOURCESTRING(RS_VerificateurTableDifferente,
                  u"Vérificateur %s déclaré sur la table %s au lieu de %s");

uint32_t MatiereReservee(TBaseXiSco* ABase) {
  return ABase->XiMatiere()->NumeroMatiereVide();
}

uint32_t EntetePrincipal(TBaseXiSco* ABase) {
  return ABase->XiEntete()->NumeroEnteteParDefaut();
}

uint32_t EtablissementPrincipal(TBaseXiSco* ABase) {
  return ABase->XiEtablissementBase()->GetNumeroEtablissementPrincipal();
}

uint32_t PonderationReservee(TBaseXiSco* ABase) {
  return ABase->XiPonderation()->NumeroPonderationParDefaut();
}

TXiClientServeur_* TableDeclaree(TBaseXiSco* ABase, std::u16string_view ANomClasse) {
  if (!ABase) return nullptr;
  for (TXiClientServeur_* t : ABase->Tables())
    for (const TClasse* c = &t->Classe(); c; c = c->Parent)
      if (ANomClasse == c->Nom) return t;
  return nullptr;
}

// ---------------------------------------------------------------------------

TVerificateurTableSco::TVerificateurTableSco(TBaseXiSco* ABase, TXiClientServeur_* ATable,
                                             const TDeclarationVerificateur& ADeclaration,
                                             bool AAvecInit)
    : TVerificateurTable(ABase, ATable, AAvecInit),
      FDeclaration(ADeclaration),
      FNomClasse(ADeclaration.Nom),
      FClasse{FNomClasse.c_str(), &TVerificateurTableSco::ClasseStatique(), nullptr, nullptr} {}

void TVerificateurTableSco::Initialiser() {
  TVerificateurTable::Initialiser();
  FCorrecteursEcartes.clear();
  auto* LBase = dynamic_cast<TBaseXiSco*>(BaseXi());
  for (const TCorrecteurDeclare& d : FDeclaration.Correcteurs) {
    IPtr<ICorrecteurArticle> c;
    switch (d.Genre) {
      case TypeCorrectionReference::Suppression:
        c = Nouveau<TCorrecteurSuppression>(UString(d.Champ));
        break;
      case TypeCorrectionReference::Valeur:
        c = Nouveau<TCorrecteurModification>(UString(d.Champ),
                                             d.Valeur && LBase ? d.Valeur(LBase) : 0);
        break;
      case TypeCorrectionReference::Propre:
        c = d.Fabrique(UString(d.Champ));
        break;
    }
    if (!c || !c->Initialiser(BaseXi(), XiObj())) {
      FCorrecteursEcartes.emplace_back(d.Champ);
      continue;
    }
    DeclarerCorrecteurReference(c);
  }
  for (TFabriqueVerification f : FDeclaration.Verifications) AjouterVerificationUnitaire(f());
}

// ---------------------------------------------------------------------------
// Registration

namespace {

struct TRegistreVerificateurs {
  std::mutex Verrou;
  std::map<UString, const TDeclarationVerificateur& (*)(), std::less<>> Declarations;
  std::set<UString, std::less<>> Doubles;
  bool Controle = false;
};

TRegistreVerificateurs& Registre() {
  static TRegistreVerificateurs r;
  return r;
}

// Raises on a name declared twice, without a row or on another table.
void Controler(TRegistreVerificateurs& r) {
  if (!r.Doubles.empty())
    throw EInvalidOperation(Format(RS_VerificateurDeclareDeuxFois, {*r.Doubles.begin()}));
  if (r.Controle) return;
  std::map<std::u16string_view, std::u16string_view> LTables;
  for (const TLigneVerificateurSco& l : LignesVerificateursSco()) LTables[l.Verificateur] = l.Table;
  for (const auto& [LNom, f] : r.Declarations) {
    auto it = LTables.find(LNom);
    if (it == LTables.end()) throw EInvalidOperation(Format(RS_VerificateurHorsListe, {LNom}));
    if (it->second != f().Table)
      throw EInvalidOperation(
          Format(RS_VerificateurTableDifferente, {LNom, UString(f().Table), UString(it->second)}));
  }
  r.Controle = true;
}

}  // namespace

bool InscrireVerificateurDeclare(const TDeclarationVerificateur& (*ADeclaration)()) {
  TRegistreVerificateurs& r = Registre();
  std::lock_guard LGarde(r.Verrou);
  UString LNom(ADeclaration().Nom);
  if (!r.Declarations.emplace(LNom, ADeclaration).second) r.Doubles.insert(LNom);
  r.Controle = false;
  return true;
}

const TDeclarationVerificateur* VerificateurDeclare(std::u16string_view ANom) {
  TRegistreVerificateurs& r = Registre();
  std::lock_guard LGarde(r.Verrou);
  Controler(r);
  auto it = r.Declarations.find(ANom);
  return it == r.Declarations.end() ? nullptr : &it->second();
}

std::vector<UString> VerificateursDeclares() {
  TRegistreVerificateurs& r = Registre();
  std::lock_guard LGarde(r.Verrou);
  Controler(r);
  std::vector<UString> LNoms;
  for (const auto& [LNom, f] : r.Declarations) LNoms.push_back(LNom);
  return LNoms;
}

void CorrigerVerificationSeule(std::u16string_view AVerificateur,
                               TVerificationUnitaire* AVerification, TBaseXiSco* ABase,
                               IPtr<IErreur>& AErreurMere) {
  const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
  TXiClientServeur_* t = d ? TableDeclaree(ABase, d->Table) : nullptr;
  if (!t) {
    AVerification->Detruire();
    throw EInvalidOperation(Format(RS_VerificateurHorsListe, {UString(AVerificateur)}));
  }
  TVerificateurTable::CorrigerUnitaireAvec(Nouveau<TVerificateurTableSco>(ABase, t, *d, false),
                                           {AVerification}, AErreurMere);
}

}  // namespace tessaron
