// Stored forms of postponed punishments, lateness, sanctions, activity
// sectors, internship and meeting sessions and head offices; the activity
// sectors' creator.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/FormatDate.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/life/FormesScoRencontresSanctions.h"
#include "school/forms/people/FormesScoRencontresSanctionsOutils.h"
#include "school/interfaces/life/ServiceSco_SecteurDActivite.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoRencontres.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/ParametresAnnee.h"

namespace tessaron {

// Converts records between their stored and in-memory forms, mostly through lists that pair an
// identifier field with a number field and the table that resolves it. Forms whose fields need
// more than that add a hook run after conversion, which resolves an author by kind or fills fields
// of the in-memory record with defaults. The functions at the end each build one lasting
// declaration that joins a table's name and class to its current form and, for some tables, to
// forms for older versions or to a creator of initial records.
TS_RESOURCESTRING(RS_RencSanc_SecteurEnsAgricole, u"Ens. agricole");
TS_RESOURCESTRING(RS_RencSanc_SecteurEnsGeneral, u"Ens. général");
TS_RESOURCESTRING(RS_RencSanc_SecteurEnsTechHotelier, u"Ens. techn. hôtelier");
TS_RESOURCESTRING(RS_RencSanc_SecteurEnsTechIndustriel, u"Ens. techn. industriel");
TS_RESOURCESTRING(RS_RencSanc_SecteurEnsTechTertiaire, u"Ens. techn. tertiaire");

namespace {

// The macro forms have nothing but references to declare. A false as last argument marks a
// reference that may be absent, such as the supervisor, who can be a staff member or a teacher.
TS_FORME_RS(TNetReportPunition, TypeReportPunition, TypeNetReportPunition,
            RefRS<TXiLieuDossier>(u"IdentLieuDossier", u"NumeroLieuDossier", false),
            RefRS<TXiPersonnel>(u"IdentPersonnelSurveillant", u"NumeroPersonnelSurveillant", false),
            RefRS<TXiProfesseur>(u"IdentProfesseurSurveillant", u"NumeroProfesseurSurveillant",
                                 false))
TS_FORME_RS(TNetSessionDeStage, TypeSessionDeStage, TypeNetSessionDeStage,
            RefRS<TXiTypeDeStage>(u"IdentTypeDeStage", u"NumeroTypeDeStage"))
TS_FORME_RS(TNetSessionDeStageHistorique, TypeSessionDeStageHistorique,
            TypeNetSessionDeStageHistorique,
            RefRS<TXiTypeDeStage>(u"IdentTypeDeStage", u"NumeroTypeDeStage"))
TS_FORME_RS(TNetSessionRencontre, TypeSessionRencontre, TypeNetSessionRencontre,
            RefRS<TXiPeriodeCalendrier>(u"IdentPeriode", u"NumeroPeriodeCalendrier"))
TS_FORME_RS(TNetSiegeSocial, TypeSiegeSocial, TypeNetSiegeSocial,
            RefRS<TXiCoordonnees>(u"IdentCoordonnees", u"NumeroCoordonnees", false),
            RefRS<TXiCompagnieAssurance>(u"IdentCompagnieAssurance", u"NumeroCompagnieAssurance",
                                         false))

// The lateness references; the motives required only in the current form.
template <class TNet>
std::vector<TReferenceStockee> ReferencesRetard(bool AMotifsObligatoires) {
  // The pairs are field names given as text, so renaming a field in either record means changing
  // the matching string here too.
  std::vector<TReferenceStockee> r = {
      RefRS<TXiEleve>(u"IdentEleve", u"NumeroEleve"),
      RefRS<TXiMotifRetard>(u"IdentMotif", u"NumeroMotif", AMotifsObligatoires),
      RefRS<TXiLettreType>(u"IdentLettreType", u"NumeroLettreType", false),
      RefRS<TXiLettreType>(u"IdentLettreTypeEntreprise", u"NumeroLettreTypeEntreprise", false),
      RefRS<TXiSMSType>(u"IdentSMSType", u"NumeroSMSType", false),
      RefRS<TXiProfesseur>(u"IdentProfesseur", u"NumeroProfesseur", false)};
  // Tested at compile time on the stored record: a version without this field simply declares no
  // such reference, so one function serves the current record and the older ones.
  if constexpr (requires(TNet s) { s.IdentPunition; })
    r.push_back(RefRS<TXiPunition>(u"IdentPunition", u"NumeroPunition", false));
  // When the stored record has no parent motive, nothing is translated into NumeroMotifParent, and
  // the older forms' hook then fills it if it is zero.
  if constexpr (requires(TNet s) { s.IdentMotifParent; })
    r.push_back(
        RefRS<TXiMotifRetard>(u"IdentMotifParent", u"NumeroMotifParent", AMotifsObligatoires));
  return r;
}

// Current lateness form. Both motives are required here, so unlike the older forms it has no hook
// to replace a missing one.
class TNetRetard : public TNetXiScoType<TypeRetard, TypeNetRetard> {
 public:
  TS_CLASSE(TNetRetard, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    // Assignment replaces whatever the list held; it does not add to it.
    r = ReferencesRetard<TypeNetRetard>(true);
  }
};

// The predefined lateness motive "not yet known" (0: none): the table's
// look-up when it has one, else the first motive of that origin.
template <class TTable>
uint32_t MotifRetardNonEncoreConnu(TTable* ATable) {
  if (!ATable) return 0;
  // The choice is made at compile time from the table's type, so the scan below is not even
  // compiled for a table that offers the look-up.
  if constexpr (requires(TTable * t) { t->GetNumeroMotifNonEncoreConnu(); }) {
    return ATable->GetNumeroMotifNonEncoreConnu();
  } else {
    typename TTable::TypeEnregistrement r;
    // Ranks start at 1 and run up to NbArticles inclusive. A record that can't be read is skipped,
    // and the first match in rank order wins.
    for (int32_t i = 1; i <= ATable->NbArticles(); ++i) {
      const uint32_t n = ATable->NumeroDeRang(i);
      if (ATable->Lire(n, r) &&
          r.OrigineCreation == TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu)
        return n;
    }
    return 0;
  }
}

// Makes one named class per older record type. They differ only in that type: references and
// defaults come from TNetRetardAncien, whose bodies stand further down in this file.
#define TS_RETARD_ANCIEN(Nom, TNet)           \
  class Nom : public TNetRetardAncien<TNet> { \
   public:                                    \
    TS_CLASSE(Nom, TNetXiSco)                 \
    using TNetRetardAncien::TNetRetardAncien; \
  };
TS_RETARD_ANCIEN(TNetRetardScoAvant24, TypeNetRetard)
TS_RETARD_ANCIEN(TNetRetardScoAvant23_0_0, TypeNetRetardScoAvant23_0_0)
TS_RETARD_ANCIEN(TNetRetardScoAvant22_0_0, TypeNetRetardScoAvant22_0_0)
#undef TS_RETARD_ANCIEN

std::vector<TReferenceStockee> ReferencesSanction(bool AVecStructure) {
  // The author is left out on purpose: the table for NumeroIndividu depends on GenreIndividu,
  // which a fixed pair can't express, so the author is translated apart, in the hooks after
  // conversion.
  std::vector<TReferenceStockee> r = {
      RefRS<TXiObjetDossier>(u"IdentObjetDossier", u"NumeroObjetDossier"),
      RefRS<TXiNatureSanction>(u"IdentNatureSanction", u"NumeroNatureSanction"),
      RefRS<TXiEleve>(u"IdentEleve", u"NumeroEleve"),
      RefRS<TXiPersonnel>(u"IdentPersonnel", u"NumeroPersonnel", false),
      RefRS<TXiLettreType>(u"IdentLettreType", u"NumeroLettreType", false),
      RefRS<TXiSMSType>(u"IdentSMSType", u"NumeroSMSType", false)};
  // Only the form for records before 22 passes false; the other two sanction forms declare the
  // host structure, as an optional reference.
  if (AVecStructure)
    r.push_back(
        RefRS<TXiStructureAccueil>(u"IdentStructureAccueil", u"NumeroStructureAccueil", false));
  return r;
}

// The author's table: none for GIA_Administratif (ok), the staff or the
// teachers; any other kind: none, not ok.
TXiClientServeur_* TableAuteurSanction(TBaseXi* ABase, int64_t AGenre, bool& AValide) {
  // The flag is needed because a null table has two meanings: an administrative author, who has no
  // record to point to, or a kind that isn't accepted.
  AValide = AGenre == GIA_Administratif || AGenre == GIA_Personnel || AGenre == GIA_Professeur;
  if (AGenre != GIA_Personnel && AGenre != GIA_Professeur) return nullptr;
  return TableDeGenre(ABase, InfoType<TypeGenreIndividuAuteur>(), AGenre);
}

// Sets the author's number from the identifier and kind in the stored record; a template so that
// the current form and the one before 23 can share it. An administrative author gives 0 without an
// error from here, while an unknown kind gives 0 and reports a read error in e.
template <class TNet>
void LireAuteurSanction(TNetXi& AForme, const TNet& s, TypeSanction& m, IPtr<IErreur>& e) {
  bool LValide;
  TXiClientServeur_* t = TableAuteurSanction(AForme.GetBase(), s.GenreIndividu, LValide);
  m.NumeroIndividu = t ? TraduireIdentEnNumero(t, s.IdentIndividu, true, AForme.GetTable(), e) : 0;
  if (!LValide) AForme.ErreurConversionLecture(e, Charger(RS_IndividuInexistant));
}

// Reads sanctions stored before version 23. It uses the same references and author rule as the
// current form, and differs in the stored record type and in having no writing hook of its own.
class TNetSanctionScoAvant23_0_0
    : public TNetXiScoTypeAncien<TypeSanction, TypeNetSanctionScoAvant23_0_0> {
 public:
  TS_CLASSE(TNetSanctionScoAvant23_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r = ReferencesSanction(true);
  }
  void ApresConversionDepuisNet(const TypeNetSanctionScoAvant23_0_0& s, TypeSanction& m,
                                IPtr<IErreur>& e, int32_t) override {
    LireAuteurSanction(*this, s, m, e);
  }
};

// Reads meeting sessions stored before version 22 for one product. The period is its only
// reference; four options get fixed values after conversion.
class TNetSessionRencontreKIVAvant2200
    : public TNetXiScoTypeAncien<TypeSessionRencontre, TypeNetSessionRencontreKIVAvant2200> {
 public:
  TS_CLASSE(TNetSessionRencontreKIVAvant2200, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r = {RefRS<TXiPeriodeCalendrier>(u"IdentPeriode", u"NumeroPeriodeCalendrier")};
  }
  void ApresConversionDepuisNet(const TypeNetSessionRencontreKIVAvant2200&, TypeSessionRencontre& m,
                                IPtr<IErreur>&, int32_t) override {
    // These values don't depend on the stored record, whose parameter is unnamed. They are set
    // after conversion so that they are what the in-memory record ends up with.
    m.AvecCoursExceptionnels = true;
    m.AvecCoursGAEV = true;
    m.SansProfesseurAbsent = false;
    m.ChoixClasseRencontre = GCCR_SelonContexte;
  }
};

// --- Activity sectors.

class TGestionnaireArticlesInitiauxSecteurDActivite : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // Adds the five default sectors only if the table held no record beforehand, so a list the user
  // has already started is left alone.
  void CompleterTableVide(int32_t ANbArticlesAvant) override {
    if (ANbArticlesAvant != 0) return;
    TXiSecteurDActivite* t = FBaseXiSco->XiSecteurDActivite();
    if (!t) return;
    for (const UString& LLibelle :
         {Charger(RS_RencSanc_SecteurEnsAgricole), Charger(RS_RencSanc_SecteurEnsGeneral),
          Charger(RS_RencSanc_SecteurEnsTechHotelier),
          Charger(RS_RencSanc_SecteurEnsTechIndustriel),
          Charger(RS_RencSanc_SecteurEnsTechTertiaire)}) {
      // Found through the label's unique index, as it compares.
      if (t->TrouverParLibelle(LLibelle) != 0) continue;
      // The try is inside the loop: a label that fails is traced and the next ones are still
      // attempted. Without the service, nothing is created and nothing is traced.
      try {
        uint32_t n = 0;
        if (IPtr<IServiceSecteurDActivite> s = ServiceRecense<IServiceSecteurDActivite>(FBaseXiSco))
          s->Creer(LLibelle, n);
      } catch (...) {
        TracerEchecArticleInitial(t, 0, MessageDe(std::current_exception(), u"?"));
      }
    }
  }
};

}  // namespace

// --- RETARD.

template <class TNet>
void TNetRetardAncien<TNet>::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // Motives are optional here because the hook below replaces the missing ones after conversion;
  // requiring them would treat a gap that it fills as an error.
  r = ReferencesRetard<TNet>(false);
}

// Gives a lateness without a motive the predefined "not yet known" one, for the motive and its
// parent separately. With 12 and 0 read and 3 as the predefined number, the result is 12 and 3. If
// no such motive is found, the zeros stay.
template <class TNet>
void TNetRetardAncien<TNet>::ApresConversionDepuisNet(const TNet&, TypeRetard& m, IPtr<IErreur>&,
                                                      int32_t) {
  // Leaving early when both are set spares the search, which may scan the whole motive table for
  // each record read.
  if (m.NumeroMotif != 0 && m.NumeroMotifParent != 0) return;
  const uint32_t LInconnu =
      MotifRetardNonEncoreConnu(this->BaseXiSco() ? this->BaseXiSco()->XiMotifRetard() : nullptr);
  if (m.NumeroMotif == 0) m.NumeroMotif = LInconnu;
  if (m.NumeroMotifParent == 0) m.NumeroMotifParent = LInconnu;
}

// --- SANCTION.

float JoursDeDureeSanction(float ADuree, uint8_t AGenreDuree) {
  // A week counts as 7 days and a month as a flat 30, whatever the calendar: 1.5 weeks give 10.5
  // days and 2 months give 60. Fractions are kept, and an unknown unit gives 0.
  switch (AGenreDuree) {
    case DS_Jour:
      return ADuree;
    case DS_Semaine:
      return ADuree * 7;
    case DS_Mois:
      return ADuree * 30;
    default:
      return 0;
  }
}

void TNetSanction::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r = ReferencesSanction(true);
}

// Completes the declared references with the author, the one link they can't cover.
void TNetSanction::ApresConversionDepuisNet(const TypeNetSanction& s, TypeSanction& m,
                                            IPtr<IErreur>& e, int32_t) {
  LireAuteurSanction(*this, s, m, e);
}

// Reverse of LireAuteurSanction: the kind chooses the table, which turns the number back into an
// identifier. With no table the identifier is 0, and an unaccepted kind also reports a write
// error. A new author kind must be added to TableAuteurSanction, which serves both directions.
void TNetSanction::ApresConversionVersNet(const TypeSanction& m, TypeNetSanction& s,
                                          IPtr<IErreur>& e, uint32_t, int32_t) {
  bool LValide;
  TXiClientServeur_* t = TableAuteurSanction(GetBase(), m.GenreIndividu, LValide);
  s.IdentIndividu = t ? TraduireNumeroEnIdent(t, m.NumeroIndividu, true, GetTable(), e) : 0;
  if (!LValide) ErreurConversionEcriture(e, Charger(RS_IndividuInexistant));
}

void TNetSanctionNebrixAvant22_0_0::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r = ReferencesSanction(false);
}

void TNetSanctionNebrixAvant22_0_0::ApresConversionDepuisNet(
    const TypeNetSanctionNebrixAvant22_0_0& s, TypeSanction& m, IPtr<IErreur>&, int32_t) {
  // The older record holds a length and its unit, the current one only days: a length of 2 with
  // DS_Semaine becomes 14.
  m.NombreDeJours = JoursDeDureeSanction(s.Duree, s.GenreDuree);
  // No author is read from this record, so the administrative kind is used, the one accepted kind
  // that needs no table. Its number must then be 0, which is also what LireAuteurSanction gives
  // for that kind.
  m.GenreIndividu = GIA_Administratif;
  m.NumeroIndividu = 0;
  m.DateEffective = s.DateDemande;
}

// --- SESSIONRENCONTRE.

TDateTime DebutPublicationSessionRencontre(TDateTime AJour, TDateTime APremiere,
                                           TDateTime ADerniere) {
  // Computes the day one calendar month before AJour, held between the first and last dates. The
  // day itself is the starting value, kept if it is out of range or the earlier date can't be
  // encoded.
  double LMoisAvant = AJour;
  if (DateDansLimites(AJour)) {
    int32_t a, m, j;
    DecoderDate(AJour, a, m, j);
    // January steps back to December of the year before: 15/01/2024 gives 15/12/2023.
    if (--m == 0) {
      m = 12;
      --a;
    }
    double LDate;
    // The day is cut to the length of the earlier month, as 31/03/2023 would otherwise give 31
    // February; it gives 28/02/2023. The time of day is then added back.
    if (TryEncoderDate(a, m, std::min(j, JoursDuMois(a, m)), LDate))
      LMoisAvant = LDate + (AJour.Valeur - JourEntier(AJour));
  }
  // The lower bound is applied first, so the last date wins if the bounds cross. In a year
  // starting on 1 September, a session on 20 September gives 20 August, raised to 1 September.
  return std::min<double>(ADerniere, std::max<double>(APremiere, LMoisAvant));
}

void TNetSessionRencontreAvant2400::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r = {RefRS<TXiPeriodeCalendrier>(u"IdentPeriode", u"NumeroPeriodeCalendrier")};
}

// Fills the options and publication dates of sessions stored before version 24. Publication is
// switched off for both wishes and planning, yet the dates get usable values.
void TNetSessionRencontreAvant2400::ApresConversionDepuisNet(
    const TypeNetSessionRencontreAvant2400& s, TypeSessionRencontre& m, IPtr<IErreur>&, int32_t) {
  m.AvecCoursGAEV = true;
  m.SansProfesseurAbsent = false;
  m.PublicationDesiderata = false;
  m.PublicationPlanning = false;
  // Both bounds start as the session's day. If the table or its year is not available they stay
  // so, and the publication start then falls on that same day.
  TDateTime LPremiere = s.Jour, LDerniere = s.Jour;
  auto* t = dynamic_cast<TXiSessionRencontre*>(GetTable());
  const IParametresAnnee* LAnnee = t ? t->Annee() : nullptr;
  if (LAnnee) {
    LPremiere = LAnnee->GetPremiereDate();
    LDerniere = LAnnee->GetDerniereDate();
  }
  // Wishes are published from a month before the session, within the year, up to its day. The
  // planning start copies this result, so this line must come first.
  m.DebutPublicationDesiderata = DebutPublicationSessionRencontre(s.Jour, LPremiere, LDerniere);
  m.FinPublicationDesiderata = s.Jour;
  m.DebutPublicationPlanning = m.DebutPublicationDesiderata;
}

// --- Declarations.

const TDeclarationTableStockee& DeclarationReportPunition() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // The other declarations below work the same way.
  static const TDeclarationTableStockee d = DeclarerTable(
      u"REPORTPUNITION", &TXiReportPunition::ClasseStatique(), &ConstruireForme<TNetReportPunition>,
      DepuisProduits(KVersionRencSanc20, KVersionRencSanc20, TypeVersion{12, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationRetard() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RETARD", &TXiRetard::ClasseStatique(), &ConstruireForme<TNetRetard>,
                      DepuisProduits(KVersionRencSanc20, KVersionRencSanc20, TypeVersion()));
    // Each entry pairs a version with the form named for records before it, in rising order. A
    // change to the stored layout needs a new entry here, and the layouts already listed must stay
    // readable.
    r.FormesAnciennes = {{TypeVersion{22}, &ConstruireForme<TNetRetardScoAvant22_0_0>},
                         {TypeVersion{23}, &ConstruireForme<TNetRetardScoAvant23_0_0>},
                         {TypeVersion{24}, &ConstruireForme<TNetRetardScoAvant24>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationSanction() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"SANCTION", &TXiSanction::ClasseStatique(), &ConstruireForme<TNetSanction>,
                      DepuisProduits(KVersionRencSanc20, KVersionRencSanc20, TypeVersion()));
    // There is no entry for 24, unlike lateness: the current sanction form follows directly on the
    // one before 23.
    r.FormesAnciennes = {{TypeVersion{22}, &ConstruireForme<TNetSanctionNebrixAvant22_0_0>},
                         {TypeVersion{23}, &ConstruireForme<TNetSanctionScoAvant23_0_0>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationSecteurDActivite() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"SECTEURDACTIVITE", &TXiSecteurDActivite::ClasseStatique(),
                      &ConstruireForme<TNetSecteurDActivite>,
                      DepuisProduits(KVersionRencSanc20, KVersionRencSanc20, TypeVersion()));
    // Builds a new manager for the given base at each call. The lambda captures nothing, so it
    // stays valid for as long as the static declaration holds it.
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxSecteurDActivite>(b);
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationSessionDeStage() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"SESSIONDESTAGE", &TXiSessionDeStage::ClasseStatique(), &ConstruireForme<TNetSessionDeStage>,
      DepuisProduits(KVersionRencSanc20, KVersionRencSanc20, TypeVersion{10, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationSessionDeStageHistorique() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"SESSIONDESTAGEHISTORIQUE", &TXiSessionDeStageHistorique::ClasseStatique(),
      &ConstruireForme<TNetSessionDeStageHistorique>, DepuisTousProduitsRS(KVersionRencSanc22));
  return d;
}

const TDeclarationTableStockee& DeclarationSessionRencontre() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"SESSIONRENCONTRE", &TXiSessionRencontre::ClasseStatique(),
                      &ConstruireForme<TNetSessionRencontre>,
                      DepuisProduits(KVersionRencSanc20, TypeVersion(), KVersionRencSanc20));
    // The two older forms fill different fields: the one before 22 sets the class choice and
    // exceptional lessons, the one before 24 the publication flags and dates.
    r.FormesAnciennes = {{TypeVersion{22}, &ConstruireForme<TNetSessionRencontreKIVAvant2200>},
                         {TypeVersion{24}, &ConstruireForme<TNetSessionRencontreAvant2400>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationSiegeSocial() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"SIEGESOCIAL", &TXiSiegeSocial::ClasseStatique(),
                    &ConstruireForme<TNetSiegeSocial>, DepuisTousProduitsRS(KVersionRencSanc20));
  return d;
}

}  // namespace tessaron
