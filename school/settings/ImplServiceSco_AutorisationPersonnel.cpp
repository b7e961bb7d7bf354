// The staff's rights profiles service of a base
// (IServiceAutorisationPersonnel), called remotely by the administrators'
// clients and in process by the converters of older parameter layouts. A
// profile holds one block of rights per connection mode; its fifty setters
// are the rows of one table below: the right each sets in the block of the
// mode named, and the rights it pulls along (cleared with it, set with it,
// or set to its value). The predefined profile keeps its label and origin
// and is never deleted; its rights and disconnection may change. A deletion
// first moves the staff holding the profile to the table's default profile
// through the staff service, under OOT_AnnulerSiErreur: any refusal undoes
// the whole deletion. Every operation is an administrator's (checked at
// dispatch). Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "database/XiObj.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_AutorisationPersonnel.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/model/people/TableSco_AutorisationPersonnel.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/settings/OperationsProfils.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_autorisation_personnel {

constexpr auto& Profils = TableSco<&TBaseXiSco::XiAutorisationPersonnel>;

using TRubrique = TypeRubriqueAutorisation;
// One right of a block.
using TDroit = bool& (*)(TRubrique&);

#define TS_DROIT(AChemin) [](TRubrique& r) -> bool& { return r.AChemin; }

// One setter: the rights set to the value given, those cleared when it is
// false and those set when it is true; or, for the entry into the mode,
// its own rule.
struct TRegleDroit {
  const char16_t* Methode;
  std::vector<TDroit> Droits;
  std::vector<TDroit> EffacesSiFaux{};
  std::vector<TDroit> PosesSiVrai{};
  void (*Regle)(TRubrique&, TypeModeConnectionPersonnel, bool) = nullptr;
};

// Opened: the absence, school-life and competence rights start afresh at
// the mode's defaults; closed: the whole block is cleared.
void OuvrirMode(TRubrique& r, TypeModeConnectionPersonnel AMode, bool AValeur) {
  if (!AValeur) {
    r = {};
    return;
  }
  r.SaisieAutorisee = true;
  TXiAutorisationPersonnel::InitialiserRubrique(r, AMode);
}

const std::vector<TRegleDroit>& Regles() {
  static const std::vector<TDroit> KPiliers = {
      TS_DROIT(AutCompetence.AccesPilier1), TS_DROIT(AutCompetence.AccesPilier2),
      TS_DROIT(AutCompetence.AccesPilier3), TS_DROIT(AutCompetence.AccesPilier4),
      TS_DROIT(AutCompetence.AccesPilier5), TS_DROIT(AutCompetence.AccesPilier6),
      TS_DROIT(AutCompetence.AccesPilier7), TS_DROIT(AutCompetence.AccesPilierPerso)};
  static const TDroit KAccesCompetences = TS_DROIT(AutCompetence.AccesCompetences);
  static const std::vector<TRegleDroit> r = [] {
    std::vector<TRegleDroit> l = {
        {u"ModifierSaisieAutorisee", {}, {}, {}, &OuvrirMode},
        {u"ModifierAutEleve_ConsultationTrombinoscope",
         {TS_DROIT(AutEleve.ConsulterTrombinoscope)}},
        {u"ModifierAutEleve_ConsultationMemosEleves",
         {TS_DROIT(AutEleve.ConsulterMemosEleves)},
         {TS_DROIT(AutEleve.ModifierMemosEleves)}},
        {u"ModifierAutEleve_ModificationMemosEleves", {TS_DROIT(AutEleve.ModifierMemosEleves)}},
        {u"ModifierAutAbsence_AutoriserSaisieAbsence",
         {TS_DROIT(AutAbsence.AutoriserSaisie_Absence)},
         {TS_DROIT(AutAbsence.ModifierMotifs_Absence),
          TS_DROIT(AutAbsence.AutoriserSaisie_AbsenceRepas),
          TS_DROIT(AutAbsence.AutoriserSaisie_AbsenceInternat)}},
        {u"ModifierAutAbsence_ConsulterAbsence", {TS_DROIT(AutAbsence.ConsulterAbsence)}},
        {u"ModifierAutAbsence_ConsulterDispense", {TS_DROIT(AutAbsence.ConsulterDispense)}},
        {u"ModifierAutAbsence_AutoriserSaisie_Dispense",
         {TS_DROIT(AutAbsence.AutoriserSaisie_Dispense)}},
        {u"ModifierAutAbsence_AutoriserSaisieDecompteRepasAPreparer",
         {TS_DROIT(AutAbsence.AutoriserSaisieDecompteRepasAPreparer)}},
        {u"ModifierAutAbsence_AutoriserSaisieAbsencesDemiPension",
         {TS_DROIT(AutAbsence.AutoriserSaisieAbsencesDemiPension)}},
        {u"ModifierAutAbsence_AutoriserSaisie_FeuilleAppel",
         {TS_DROIT(AutAbsence.AutoriserSaisie_AncienAppel)},
         {TS_DROIT(AutAbsence.SaisieSimplifiee_AncienAppel)}},
        {u"ModifierAutAbsence_AutoriserSaisie_Suivi", {TS_DROIT(AutAbsence.AutoriserSaisie_Suivi)}},
        {u"ModifierAutAbsence_SaisieSimplifiee",
         {TS_DROIT(AutAbsence.SaisieSimplifiee_AncienAppel)}},
        {u"ModifierAutAbsence_SaisieAuNomDuProfNouvelleFeuille",
         {TS_DROIT(AutAbsence.AutoriserAppelAuNomDuProf_NouvelleFeuille)},
         {TS_DROIT(AutAbsence.AutoriserAppelAuNomDuProf_DefautCarnet),
          TS_DROIT(AutAbsence.AutoriserAppelAuNomDuProf_ObservationsParents),
          TS_DROIT(AutAbsence.AutoriserAppelAuNomDuProf_AutresObservations)}},
        {u"ModifierAutAbsence_SaisieAuNomDuProfDefautsCarnet",
         {TS_DROIT(AutAbsence.AutoriserAppelAuNomDuProf_DefautCarnet)}},
        {u"ModifierAutAbsence_SaisieAuNomDuProfObservationsParents",
         {TS_DROIT(AutAbsence.AutoriserAppelAuNomDuProf_ObservationsParents)}},
        {u"ModifierAutAbsence_SaisieAuNomDuProfAutresObservations",
         {TS_DROIT(AutAbsence.AutoriserAppelAuNomDuProf_AutresObservations)}},
        {u"ModifierAutAbsence_ModifierMotifs", {TS_DROIT(AutAbsence.ModifierMotifs_Absence)}},
        {u"ModifierAutAbsence_ModifierAbsencesRepas",
         {TS_DROIT(AutAbsence.AutoriserSaisie_AbsenceRepas)}},
        {u"ModifierAutAbsence_ModifierAbsencesInternat",
         {TS_DROIT(AutAbsence.AutoriserSaisie_AbsenceInternat)}},
        {u"ModifierAutAbsence_AutoriserEnvoiCourrier",
         {TS_DROIT(AutAbsence.AutoriserEnvoi_Courrier)}},
        {u"ModifierAutAbsence_AutoriserEnvoiSMS", {TS_DROIT(AutAbsence.AutoriserEnvoi_SMS)}},
    };
    // Competences: the general access carries the eight pillar accesses
    // with it, and without it no evaluation is entered or validated; a
    // pillar opened opens the competences.
    std::vector<TDroit> LAcces = {KAccesCompetences};
    LAcces.insert(LAcces.end(), KPiliers.begin(), KPiliers.end());
    l.push_back({u"ModifierAutCompetence_AccesCompetences",
                 LAcces,
                 {TS_DROIT(AutCompetence.SaisirEvaluations), TS_DROIT(AutCompetence.ValiderItems),
                  TS_DROIT(AutCompetence.ValiderCompetences)}});
    static const char16_t* const KMethodesPiliers[] = {
        u"ModifierAutCompetence_AccesPilier1", u"ModifierAutCompetence_AccesPilier2",
        u"ModifierAutCompetence_AccesPilier3", u"ModifierAutCompetence_AccesPilier4",
        u"ModifierAutCompetence_AccesPilier5", u"ModifierAutCompetence_AccesPilier6",
        u"ModifierAutCompetence_AccesPilier7", u"ModifierAutCompetence_AccesPilierPerso"};
    for (size_t i = 0; i < KPiliers.size(); ++i)
      l.push_back({KMethodesPiliers[i], {KPiliers[i]}, {}, {KAccesCompetences}});
    const std::vector<TRegleDroit> LSuite = {
        {u"ModifierAutCompetence_SaisirEvaluations", {TS_DROIT(AutCompetence.SaisirEvaluations)}},
        {u"ModifierAutCompetence_ValiderItems", {TS_DROIT(AutCompetence.ValiderItems)}},
        {u"ModifierAutCompetence_ValiderCompetences", {TS_DROIT(AutCompetence.ValiderCompetences)}},
        {u"ModifierAutPunition_ConsulterRetenuesEtTIG",
         {TS_DROIT(AutPunition.ConsulterRetenuesEtTIG)}},
        {u"ModifierAutPunition_SaisieDefautsCarnet",
         {TS_DROIT(AutPunition.AutoriserSaisie_DefautCarnet)}},
        {u"ModifierAutPunition_SaisieObservationsParents",
         {TS_DROIT(AutPunition.AutoriserSaisie_ObservationsParents)}},
        {u"ModifierAutVieEtablissement_ConsulterActualites",
         {TS_DROIT(AutVieEtablissement.ConsulterActualites)},
         {TS_DROIT(AutVieEtablissement.SaisirActualites)}},
        {u"ModifierAutVieEtablissement_SaisirActualites",
         {TS_DROIT(AutVieEtablissement.SaisirActualites)},
         {},
         {TS_DROIT(AutVieEtablissement.ConsulterActualites)}},
        {u"ModifierAutVieEtablissement_ConsulterMenus",
         {TS_DROIT(AutVieEtablissement.ConsulterMenus)}},
        {u"ModifierAutVieEtablissement_ConsulterAgenda",
         {TS_DROIT(AutVieEtablissement.ConsulterAgenda)},
         {TS_DROIT(AutVieEtablissement.UniquementMesEvenements)}},
        {u"ModifierAutVieEtablissement_ModifierAgendas",
         {TS_DROIT(AutVieEtablissement.AutoriserSaisieAgendas)},
         {},
         {TS_DROIT(AutVieEtablissement.ConsulterAgenda)}},
        {u"ModifierAutVieEtablissement_UniquementMesEvenements",
         {TS_DROIT(AutVieEtablissement.UniquementMesEvenements)}},
        {u"ModifierAutInfos_ModifierFichePersonnel", {TS_DROIT(AutInfos.ModifierFichePersonnel)}},
        {u"ModifierAutInfos_EstAutoriseAEnvoyerMailEtablissement",
         {TS_DROIT(AutInfos.EstAutoriseAEnvoyerMailEtablissement)}},
        {u"ModifierAutInfos_EstAutoriseATelechargerClient",
         {TS_DROIT(AutInfos.EstAutoriseATelechargerClient)}},
        {u"ModifierAutInfos_AccesPageAccueil", {TS_DROIT(AutInfos.AccesPageAccueil)}},
        {u"ModifierAccesKIVSalles", {TS_DROIT(AccesKIVSalles)}},
        {u"ModifierAccesTravailAFaire", {TS_DROIT(AccesTravailAFaire)}},
        {u"ModifierRechercherCreneau", {TS_DROIT(RechercherCreneau)}},
    };
    l.insert(l.end(), LSuite.begin(), LSuite.end());
    return l;
  }();
  return r;
}

#undef TS_DROIT

void Appliquer(const TRegleDroit& ARegle, TRubrique& r, TypeModeConnectionPersonnel AMode,
               bool AValeur) {
  if (ARegle.Regle) return ARegle.Regle(r, AMode, AValeur);
  for (TDroit d : ARegle.Droits) d(r) = AValeur;
  for (TDroit d : AValeur ? ARegle.PosesSiVrai : ARegle.EffacesSiFaux) d(r) = AValeur;
}

// The call's Boolean: its third parameter, whatever the right's name.
bool ValeurDuDroit(const TAppelDeclare& a) {
  return *static_cast<const bool*>(a.Parametre(a.Methode->Parametres.at(2).Nom));
}

// The profile read ("Article inexistant" for a number that is none), the
// right set in the block of the mode and written back; a mode outside the
// two refused before anything changes.
void ModifierDroit(TAppelDeclare& a, const TRegleDroit& ARegle) {
  TCustomXi::VerifierArticleExiste(a.Table, a.Numero, false);
  const auto LMode = Parametre<TypeModeConnectionPersonnel>(a, u"AModeConnection");
  if (LMode != MCP_Malvero && LMode != MCP_Net)
    throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
  TypeAutorisationPersonnel p = a.Base->XiAutorisationPersonnel()->Article(a.Numero);
  Appliquer(ARegle, p.Autorisations[LMode], LMode, ValeurDuDroit(a));
  a.Base->XiAutorisationPersonnel()->Modifier(a.Numero, p);
}

// The staff holding the profile move to the default one.
void LibererProfil(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  if (auto l = ArticlesDontChampVaut(B->XiPersonnel(), u"NumeroAutorisation", a.Numero); !l.empty())
    ServiceRequis<IServicePersonnel>(B)->ModifierAutorisationTableau(
        l, B->XiAutorisationPersonnel()->NumeroProfilParDefaut(), OOT_AnnulerSiErreur);
}

}  // namespace service_autorisation_personnel

const TDeclarationService& DeclarationServiceAutorisationPersonnel() {
  using enum TypeOperationDeclaree;
  using namespace service_autorisation_personnel;
  using service_autorisations::OperationsCommunesProfils;
  static const TDeclarationService d = [] {
    TDeclarationService r{
        .Nom = u"TServiceAutorisationPersonnel",
        .Interface = IServiceAutorisationPersonnel::IID,
        .Table = &Profils,
        .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                       {.Methode = u"Creer", .Genre = Creation}},
    };
    for (TOperationDeclaree& o :
         OperationsCommunesProfils<TypeAutorisationPersonnel, OCAPe_Utilisateur>(u"Modifier",
                                                                                 &LibererProfil))
      r.Operations.push_back(std::move(o));
    for (const TRegleDroit& g : Regles())
      r.Operations.push_back({.Methode = g.Methode,
                              .Genre = Modification,
                              .ControlerParDefaut = false,
                              .Remplacer = [&g](TAppelDeclare& a) { ModifierDroit(a, g); }});
    return r;
  }();
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceAutorisationPersonnel);

}  // namespace tessaron
