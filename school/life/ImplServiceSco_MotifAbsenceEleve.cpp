// The absence motives' service of a base (IServiceMotifAbsenceEleve). The
// predefined motive yet to be given keeps its label, code and flags: a
// change aimed at them is ignored without error, and a whole-record write
// takes only its colour and templates. The receivable, outside and health
// flags may be passed on to the motive's absences; the dispensing flag
// always is (their half-day counts). A deleted motive's absences fall back
// to the motive yet to be given. ForcerModifier writes any record:
// administration only.
#include <cstdint>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_SMSType.h"
#include "school/queries/life/RequetesAbsenceEleve.h"

namespace tessaron {

namespace service_motif_absence_eleve {

constexpr auto& Motifs = TableSco<&TBaseXiSco::XiMotifAbsenceEleve>;
constexpr auto& LettresTypes = TableSco<&TBaseXiSco::XiLettreType>;
constexpr auto& SMSTypes = TableSco<&TBaseXiSco::XiSMSType>;

bool EstPredefini(TBaseXiSco* B, uint32_t n) {
  return n != 0 && n == B->XiMotifAbsenceEleve()->GetNumeroMotifNonEncoreConnu();
}

// The motive yet to be given keeps the field.
void Proteger(TAppelDeclare& a) {
  if (EstPredefini(a.Base, a.Numero)) a.Ignorer = true;
}

// Of the motive yet to be given, only the colour and the templates change.
void ProtegerEnregistrement(TAppelDeclare& a) {
  if (!EstPredefini(a.Base, a.Numero)) return;
  const TypeMotifAbsenceEleve& s = a.Base->XiMotifAbsenceEleve()->Article(a.Numero);
  auto& r = *static_cast<TypeMotifAbsenceEleve*>(a.Enregistrement);
  r.Code = s.Code;
  r.Libelle = s.Libelle;
  r.Dispense = s.Dispense;
  r.ADispositionParents = s.ADispositionParents;
  r.Sante = s.Sante;
  r.Recevable = s.Recevable;
  r.HorsEtablissement = s.HorsEtablissement;
}

std::vector<uint32_t> AbsencesDuMotif(TBaseXiSco* B, uint32_t m) {
  return B->XiAbsenceEleve()->ListerParMotif(m);
}

// A flag of the motive, passed on to its absences when asked.
template <bool TypeMotifAbsenceEleve::*AChamp>
THookDeclare Drapeau(const char16_t* AParametre,
                     void (*APropager)(TBaseXiSco*, const std::vector<uint32_t>&, bool)) {
  return [AParametre, APropager](TAppelDeclare& a) {
    TBaseXiSco* B = a.Base;
    if (EstPredefini(B, a.Numero)) return;
    const bool v = Parametre<bool>(a, AParametre);
    TypeMotifAbsenceEleve m = B->XiMotifAbsenceEleve()->Article(a.Numero);
    m.*AChamp = v;
    B->XiMotifAbsenceEleve()->Modifier(a.Numero, m);
    if (!Parametre<bool>(a, u"APropager")) return;
    const std::vector<uint32_t> L = AbsencesDuMotif(B, a.Numero);
    if (!L.empty()) APropager(B, L, v);
  };
}

void PropagerRecevable(TBaseXiSco* B, const std::vector<uint32_t>& L, bool v) {
  LeverSiErreur(ServiceRequis<IServiceAbsenceEleve>(B)->ModifierRecevabiliteTableau(
      L, v, OOT_AnnulerSiErreur));
}
void PropagerHorsEtablissement(TBaseXiSco* B, const std::vector<uint32_t>& L, bool v) {
  IPtr<IServiceAbsenceEleve> s = ServiceRequis<IServiceAbsenceEleve>(B);
  for (uint32_t n : L) s->ModifierHorsEtablissement(n, v);
}
void PropagerSante(TBaseXiSco* B, const std::vector<uint32_t>& L, bool v) {
  IPtr<IServiceAbsenceEleve> s = ServiceRequis<IServiceAbsenceEleve>(B);
  for (uint32_t n : L) s->ModifierCauseSante(n, v);
}

// The absences' half-day counts follow (0 for a dispensing motive).
void ModifierDispense(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  if (EstPredefini(B, a.Numero)) return;
  TypeMotifAbsenceEleve m = B->XiMotifAbsenceEleve()->Article(a.Numero);
  m.Dispense = Parametre<bool>(a, u"ADispense");
  B->XiMotifAbsenceEleve()->Modifier(a.Numero, m);
  const std::vector<uint32_t> L = AbsencesDuMotif(B, a.Numero);
  if (L.empty()) return;
  IPtr<IServiceAbsenceEleve> s = ServiceRequis<IServiceAbsenceEleve>(B);
  for (uint32_t n : L) {
    TypeModeCalculDJBulletin LMode = DJCalculee;
    const int32_t dj = B->RequetesAbsenceEleve()->CalculerSurGrille(n, LMode);
    s->ModifierDJBulletin(n, dj, LMode);
  }
}

// Its absences take the motive yet to be given (merged where they meet),
// and so do its boarding and meal absences.
void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t i = B->XiMotifAbsenceEleve()->GetNumeroMotifNonEncoreConnu();
  const std::vector<uint32_t> L = AbsencesDuMotif(B, a.Numero);
  if (!L.empty())
    LeverSiErreur(
        ServiceRequis<IServiceAbsenceEleve>(B)->ModifierMotifTableau(L, i, OOT_AnnulerSiErreur));
  const std::vector<uint32_t> LInternat = B->XiAbsenceInternat()->ListerParMotif(a.Numero);
  if (!LInternat.empty())
    LeverSiErreur(ServiceRequis<IServiceAbsenceInternat>(B)->ModifierMotifTableau(
        LInternat, i, OOT_AnnulerSiErreur));
  const std::vector<uint32_t> LRepas = B->XiAbsenceRepas()->ListerParMotif(a.Numero);
  if (!LRepas.empty())
    LeverSiErreur(ServiceRequis<IServiceAbsenceRepas>(B)->ModifierMotifTableau(
        LRepas, i, OOT_AnnulerSiErreur));
}

}  // namespace service_motif_absence_eleve

const TDeclarationService& DeclarationServiceMotifAbsenceEleve() {
  using enum TypeOperationDeclaree;
  using namespace service_motif_absence_eleve;
  using M = TypeMotifAbsenceEleve;
  auto Protege = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Champ = AChamp, .Avant = &Proteger};
  };
  auto Propre = [](const char16_t* AMethode, THookDeclare AHook) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Remplacer = std::move(AHook)};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceMotifAbsenceEleve",
      .Interface = IServiceMotifAbsenceEleve::IID,
      .Table = &Motifs,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"Modifier",
            .Genre = ModificationSurModele,
            .Avant = &ProtegerEnregistrement},
           Protege(u"ModifierLibelle", u"Libelle"),
           Protege(u"ModifierCode", u"Code"),
           {.Methode = u"ModifierCouleur", .Genre = Modification},
           Propre(u"ModifierRecevable", Drapeau<&M::Recevable>(u"ARecevable", &PropagerRecevable)),
           Propre(
               u"ModifierHorsEtablissement",
               Drapeau<&M::HorsEtablissement>(u"AHorsEtablissement", &PropagerHorsEtablissement)),
           Propre(u"ModifierSante", Drapeau<&M::Sante>(u"ASante", &PropagerSante)),
           {.Methode = u"ModifierLettreType", .Genre = Modification, .Champ = u"NumeroLettreType"},
           {.Methode = u"ModifierLettreTypeTableau",
            .Genre = Modification,
            .Champ = u"NumeroLettreType",
            .Tableau = true},
           Propre(u"ModifierDispense", &ModifierDispense),
           {.Methode = u"ModifierSMSType", .Genre = Modification, .Champ = u"NumeroSMSType"},
           {.Methode = u"ModifierSMSTypeTableau",
            .Genre = Modification,
            .Champ = u"NumeroSMSType",
            .Tableau = true},
           Protege(u"ModifierDisponibiliteParentale", u"ADispositionParents"),
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSuppression},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &AvantSuppression},
           {.Methode = u"ForcerModifier",
            .Genre = ModificationSurModele,
            .ControlerParDefaut = false}},
      .Liens = {{u"ModifierLettreType", u"ANumeroLettreType", &LettresTypes,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierLettreTypeTableau", u"ANumeroLettreType", &LettresTypes,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierSMSType", u"ANumeroSMSType", &SMSTypes,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierSMSTypeTableau", u"ANumeroSMSType", &SMSTypes,
                 TypeControleLien::ZeroOuExistant},
                {.Methode = u"CreerSurModele",
                 .Parametre = u"AMotifAbsenceEleve",
                 .Table = &Motifs,
                 .Enregistrement = true},
                {.Methode = u"Modifier",
                 .Parametre = u"AMotifAbsenceEleve",
                 .Table = &Motifs,
                 .Enregistrement = true},
                {.Methode = u"ForcerModifier",
                 .Parametre = u"AMotifAbsenceEleve",
                 .Table = &Motifs,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMotifAbsenceEleve);

}  // namespace tessaron
