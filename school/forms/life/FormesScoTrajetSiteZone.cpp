/*
 * Converts the records of eight tables between their stored and in-memory forms, and sets up the
 * articles that three of these tables start with. Plain references are listed by
 * DeclarerReferences for the generic conversion; the hooks that follow it settle what depends on a
 * kind in the same record or needs a range check. The initial-article managers search before they
 * create, so a repeated pass finds what an earlier one made. Each declaration function ties a
 * table to its form, older form or manager, and the last function appends all eight to the
 * caller's list.
 */
#include "school/forms/life/FormesScoTrajetSiteZone.h"

#include <iterator>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/interfaces/life/ServiceSco_TypeDeStage.h"
#include "school/interfaces/structure/ServiceSco_Zone.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/structure/TableSco_TrajetSite.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/model/structure/TableSco_Zone.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_Violation.h"

namespace tessaron {

// Used on reading and on writing, for a resource kind out of range and for a group whose number is
// not 0.
TS_RESOURCESTRING(RS_RessourceInvalideViolation, u"Ressource invalide dans identité violation");
TS_RESOURCESTRING(RS_ViolationsIgnorees, u"Violations : articles ignorables car seront reconstruits");
// Takes the field name, then the refused value: a stored 300 gives "GenreTAF : valeur hors limites
// 300".
TS_RESOURCESTRING(RS_GenreTravailAFaireHorsLimites, u"%s : valeur hors limites %d");
// For the internship types the label is the only search key. With a changed text the existing type
// would not be found, and a new one would be created beside it.
TS_RESOURCESTRING(RS_TypeStageDomaineProfessionnel, u"Domaine professionnel");
TS_RESOURCESTRING(RS_TypeStageOuvrier, u"Ouvrier");
TS_RESOURCESTRING(RS_TypeStageEnEntreprise, u"En entreprise");
TS_RESOURCESTRING(RS_InterventionBreve, u"Brève");
TS_RESOURCESTRING(RS_InterventionProlongee, u"Prolongée");
TS_RESOURCESTRING(RS_InterventionTemporaire, u"Temporaire");
// The zone labels matter for matching only while a zone does not yet carry its origin; after that
// the origin is enough.
TS_RESOURCESTRING(RS_ZonePRAcademie, u"PR Académie");
TS_RESOURCESTRING(RS_ZoneEtranger, u"Étranger");
TS_RESOURCESTRING(RS_ZonePUSecteur, u"PU Secteur");
TS_RESOURCESTRING(RS_ZonePUHorsSecteur, u"PU Hors Secteur");
TS_RESOURCESTRING(RS_ZonePUAcademie, u"PU Académie");
TS_RESOURCESTRING(RS_ZonePUHorsAcademie, u"PU Hors Académie");

namespace trajet_site_zone {

// Keeps the address of ACible, so the class passed must outlive the reference; the callers pass
// the static class of a table. The fields for a target chosen by kind stay at their defaults.
TReferenceStockee Ref(const char16_t* AIdent, const char16_t* ANumero, const TClasse& ACible,
                      bool AObligatoire = false) {
  return {
      .ChampIdent = AIdent, .ChampNumero = ANumero, .Cible = &ACible, .Obligatoire = AObligatoire};
}

const TypeVersion V20{20, 0, 0, 0};
const TypeVersion V24{24, 0, 0, 0};

// --- TRAJETSITE, TRAVAILAFAIRE, TYPEDESTAGE, TYPEINTERVENTIONINFIRMERIE, VILLE.

class TNetTrajetSite : public TNetXiScoType<TypeTrajetSite, TypeNetTrajetSite> {
 public:
  TS_CLASSE(TNetTrajetSite, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    // Both ends of the journey are mandatory and point to the same table.
    r.push_back(Ref(u"IdentSiteA", u"NumeroSiteA", TXiSite::ClasseStatique(), true));
    r.push_back(Ref(u"IdentSiteB", u"NumeroSiteB", TXiSite::ClasseStatique(), true));
  }
};

// GenreTAF is a Cardinal in the file and a byte enumeration in memory: a
// stored value outside it is an error of the article, which keeps its kind.
class TNetTravailAFaire : public TNetXiScoType<TypeTravailAFaire, TypeNetTravailAFaire> {
 public:
  TS_CLASSE(TNetTravailAFaire, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionDepuisNet(const TypeNetTravailAFaire& s, TypeTravailAFaire& m,
                                IPtr<IErreur>& e, int32_t) override {
    // The comparison is made on the full stored width, before the cast. Cast first, a stored 300
    // would shrink to 44 in a byte and could no longer be told from a real value.
    if (s.GenreTAF <= G2_AFaire)
      m.GenreTAF = static_cast<TypeGenreTravailAFaire>(s.GenreTAF);
    else
      ErreurConversionLecture(e, Format(RS_GenreTravailAFaireHorsLimites, {UString(u"GenreTAF"), int64_t(s.GenreTAF)}));
  }
  void ApresConversionVersNet(const TypeTravailAFaire& m, TypeNetTravailAFaire& s, IPtr<IErreur>&,
                              uint32_t, int32_t) override {
    // Widening from the byte in memory to the stored field loses nothing, so no check is needed in
    // this direction.
    s.GenreTAF = m.GenreTAF;
  }
};

class TNetTypeDeStage : public TNetXiScoType<TypeTypeDeStage, TypeNetTypeDeStage> {
 public:
  TS_CLASSE(TNetTypeDeStage, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetTypeInterventionInfirmerie
    : public TNetXiScoType<TypeTypeInterventionInfirmerie, TypeNetTypeInterventionInfirmerie> {
 public:
  TS_CLASSE(TNetTypeInterventionInfirmerie, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetVille : public TNetXiScoType<TypeVille, TypeNetVille> {
 public:
  TS_CLASSE(TNetVille, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    // Optional: a town may be stored without a department.
    r.push_back(Ref(u"IdentDepartement", u"NumeroDepartement", TXiDepartement::ClasseStatique()));
  }
};

// --- VIOLATION.

static_assert(DiagSuccessionMatiere == 14 && DiagMatieresIncompatiblesDeuxJours == 19 &&
              DiagMaximumHoraireMatiereJourneeAB == 21 &&
              DiagMaximumHoraireMatiereMatinOuSoirQ == 28 && DiagOrdreHebdo == 48 &&
              DiagEnchainementImposeJournee == 63 && DiagEnchainementImposeDemiJournee == 64);

// The diagnostics of a subject constraint, which a class or class part's
// violation names.
bool AvecContrainteMatiere(uint8_t AGenre, uint8_t ADiagnostic) {
  // Violations of teachers, rooms and groups never name a subject constraint, whatever their
  // diagnostic.
  if (AGenre != uint8_t(TypeGenreRessource::Classe) &&
      AGenre != uint8_t(TypeGenreRessource::PartieDivision))
    return false;
  // The ranges lean on the enumeration values fixed by the static_assert above. For a class, 14 to
  // 19 and 21 to 28 answer true, as do 48, 63 and 64, while 20 falls between the ranges and
  // answers false.
  return (ADiagnostic >= DiagSuccessionMatiere && ADiagnostic <= DiagMatieresIncompatiblesDeuxJours) ||
         (ADiagnostic >= DiagMaximumHoraireMatiereJourneeAB &&
          ADiagnostic <= DiagMaximumHoraireMatiereMatinOuSoirQ) ||
         ADiagnostic == DiagOrdreHebdo || ADiagnostic == DiagEnchainementImposeJournee ||
         ADiagnostic == DiagEnchainementImposeDemiJournee;
}

// Upper bound for a stored kind. It relies on Salle having the highest value among the resource
// kinds; a kind placed after it would be refused until this bound is moved.
constexpr uint8_t KGenreRessourceMax = uint8_t(TypeGenreRessource::Salle);

// The identity's resource is resolved by its kind (Groupe excepted: its
// number is copied as it is and only 0 is valid); a kind outside the five
// leaves the resource and the subject constraint at 0 and is reported. The
// subject constraint is resolved only for the diagnostics that name one.
class TNetViolation : public TNetXiScoType<TypeViolation, TypeNetViolation> {
 public:
  TS_CLASSE(TNetViolation, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Fills the identity entirely by hand. No reference is declared for this form, because the table
  // of the resource depends on the kind and the constraint depends on both kind and diagnostic.
  void ApresConversionDepuisNet(const TypeNetViolation& s, TypeViolation& m, IPtr<IErreur>& e,
                                int32_t) override {
    const TypeNetIdentiteViolation& n = s.FNetIdentite;
    TypeIdentiteViolation& i = m.FIdentite;
    // Starts from a blank identity, so nothing is left from an earlier use of m and each path that
    // skips a translation leaves a 0.
    i = TypeIdentiteViolation();
    // The kind, days, slot and diagnostic are copied before the range check, so a refused record
    // still shows what the file held.
    i.FGenreRessource = static_cast<TypeGenreRessource>(n.FGenreRessource);
    i.FPremierJour = n.FPremierJour;
    i.FDernierJour = n.FDernierJour;
    i.FPlage = static_cast<TypePlageViolation>(n.FPlage);
    i.FDiagnostic = static_cast<TypeDiagnostic>(n.FDiagnostic);
    if (n.FGenreRessource > KGenreRessourceMax) {
      ErreurConversionLecture(e, Charger(RS_RessourceInvalideViolation));
      return;
    }
    // Groups have no table here, so there is nothing to translate. A number other than 0 is kept
    // in the identity but reported.
    if (n.FGenreRessource == uint8_t(TypeGenreRessource::Groupe)) {
      i.FNumeroRessource = n.FIdentRessource;
      if (n.FIdentRessource != 0) ErreurConversionLecture(e, Charger(RS_RessourceInvalideViolation));
    } else {
      // The resource is mandatory (true), and the kind, already checked, selects its table.
      i.FNumeroRessource =
          TraduireIdentEnNumero(Ressources(n.FGenreRessource), n.FIdentRessource, true, GetTable(), e);
    }
    // For the other diagnostics the constraint stays at 0, even if the file holds an identifier
    // there.
    if (AvecContrainteMatiere(n.FGenreRessource, n.FDiagnostic))
      i.FNumeroContrainteMatiere =
          TraduireIdentEnNumero(ContraintesMatiere(), n.FIdentContrainteMatiere, true, GetTable(), e);
  }
  void ApresConversionVersNet(const TypeViolation& m, TypeNetViolation& s, IPtr<IErreur>& e,
                              uint32_t, int32_t) override {
    const TypeIdentiteViolation& i = m.FIdentite;
    TypeNetIdentiteViolation& n = s.FNetIdentite;
    // Clears the stored identity first, so the fields that the branches below leave out are
    // written with their defaults.
    n = TypeNetIdentiteViolation();
    n.FGenreRessource = static_cast<uint8_t>(i.FGenreRessource);
    // A kind past the bound is written alone: days, slot, diagnostic, resource and constraint keep
    // their default values.
    if (n.FGenreRessource > KGenreRessourceMax) return;
    n.FPremierJour = i.FPremierJour;
    n.FDernierJour = i.FDernierJour;
    n.FPlage = static_cast<uint8_t>(i.FPlage);
    n.FDiagnostic = static_cast<uint8_t>(i.FDiagnostic);
    // Same split as on reading: the group number goes out unchanged, and is reported unless it is
    // 0.
    if (n.FGenreRessource == uint8_t(TypeGenreRessource::Groupe)) {
      n.FIdentRessource = i.FNumeroRessource;
      if (i.FNumeroRessource != 0) ErreurConversionEcriture(e, Charger(RS_RessourceInvalideViolation));
    } else {
      n.FIdentRessource =
          TraduireNumeroEnIdent(Ressources(n.FGenreRessource), i.FNumeroRessource, true, GetTable(), e);
    }
    // Must use the same test as the reading hook; otherwise a constraint could be written that is
    // ignored when read, or be required when it was never written.
    if (AvecContrainteMatiere(n.FGenreRessource, n.FDiagnostic))
      n.FIdentContrainteMatiere =
          TraduireNumeroEnIdent(ContraintesMatiere(), i.FNumeroContrainteMatiere, true, GetTable(), e);
  }

 private:
  // The table of a resource kind other than Groupe; none without a base.
  TXiClientServeur_* Ressources(uint8_t AGenre) const {
    TBaseXiSco* b = BaseXiSco();
    if (!b) return nullptr;
    switch (static_cast<TypeGenreRessource>(AGenre)) {
      case TypeGenreRessource::Professeur:
        return b->XiProfesseur();
      case TypeGenreRessource::Classe:
        return b->XiClasse();
      case TypeGenreRessource::PartieDivision:
        return b->XiPartieDeClasse();
      case TypeGenreRessource::Salle:
        return b->XiSalle();
      // Covers Groupe, which both hooks handle before they would call this, and values that are no
      // kind.
      default:
        return nullptr;
    }
  }
  TXiClientServeur_* ContraintesMatiere() const {
    return BaseXiSco() ? BaseXiSco()->XiContrainteMatiereClasse() : nullptr;
  }
};

// The violations of files below 24 are rebuilt after the read (the base's
// converter switches them off): each record is dropped.
class TNetViolationAvant2400 : public TNetXiScoTypeAncien<TypeViolation, TypeNetViolationAvant2400> {
 public:
  TS_CLASSE(TNetViolationAvant2400, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  // Replaces the whole conversion instead of adding a hook, so no field of the older record is
  // copied and no reference is resolved.
  void ConvertirDepuisNet(const TypeNetViolationAvant2400&, TypeViolation&, IPtr<IErreur>& e,
                          int32_t AMode) override {
    // In mode 2 no error is set, and the record in memory stays as the caller supplied it.
    if (AMode == 2) return;
    // This error gives up the article being read and carries the message that the violations will
    // be rebuilt.
    e = Nouveau<TErreurAbandonLectureArticle>(Charger(RS_ViolationsIgnorees));
  }
};

// --- VISACAHIERDETEXTE.

bool AuteurVisaAvecTable(int64_t AGenre) {
  // Shared by both directions, so an author that is translated on writing is also translated on
  // reading.
  return AGenre == GIA_Inspecteur || AGenre == GIA_Personnel;
}

// The author: an inspector or a staff member; none for GIA_Administratif,
// "Individu inexistant" for the other kinds.
class TNetVisaCahierDeTexte
    : public TNetXiScoType<TypeVisaCahierDeTexte, TypeNetVisaCahierDeTexte> {
 public:
  TS_CLASSE(TNetVisaCahierDeTexte, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(
        Ref(u"IdentCahierDeTexte", u"NumeroCahierDeTexte", TXiCahierDeTexte::ClasseStatique(), true));
  }
  void ApresConversionDepuisNet(const TypeNetVisaCahierDeTexte& s, TypeVisaCahierDeTexte& m,
                                IPtr<IErreur>& e, int32_t) override {
    // Starts at 0, which remains for an administrative author and for an unknown kind; the second
    // also gets an error.
    m.NumeroIndividu = 0;
    // The kind is taken from m and not from the stored record: the generic copy has already
    // brought it over when this hook runs.
    if (AuteurVisaAvecTable(m.GenreIndividu))
      m.NumeroIndividu =
          TraduireIdentEnNumero(Auteurs(m.GenreIndividu), s.IdentIndividu, true, GetTable(), e);
    else if (m.GenreIndividu != GIA_Administratif)
      ErreurConversionLecture(e, Charger(RS_IndividuInexistant));
  }
  void ApresConversionVersNet(const TypeVisaCahierDeTexte& m, TypeNetVisaCahierDeTexte& s,
                              IPtr<IErreur>& e, uint32_t, int32_t) override {
    // An administrative author goes out as 0, whatever number memory holds.
    s.IdentIndividu = 0;
    if (AuteurVisaAvecTable(m.GenreIndividu))
      s.IdentIndividu =
          TraduireNumeroEnIdent(Auteurs(m.GenreIndividu), m.NumeroIndividu, true, GetTable(), e);
    else if (m.GenreIndividu != GIA_Administratif)
      ErreurConversionEcriture(e, Charger(RS_IndividuInexistant));
  }

 private:
  TXiClientServeur_* Auteurs(int64_t AGenre) const {
    // The table is looked up by kind at each call, which is why the author is missing from
    // DeclarerReferences.
    return TableDeGenre(GetBase(), InfoType<TypeGenreIndividuAuteur>(), AGenre);
  }
};

// --- ZONE.

class TNetZone : public TNetXiScoType<TypeZone, TypeNetZone> {
 public:
  TS_CLASSE(TNetZone, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- Initial articles.

// "Domaine professionnel", "Ouvrier", "En entreprise": by label only (no
// origin looked up or set), created through the type service in mode 0;
// each one found or created is protected, the last is the standard type.
class TGestionnaireArticlesInitiauxTypeDeStage : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // ARechercheSeule limits the pass to finding the types. Protection and the standard type are set
  // in both modes, because the table must learn the numbers even when nothing is created.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiTypeDeStage* t = FBaseXiSco->XiTypeDeStage();
    if (!t) return;
    const TChaineRessource* const LLibelles[] = {&RS_TypeStageDomaineProfessionnel,
                                                 &RS_TypeStageOuvrier, &RS_TypeStageEnEntreprise};
    for (size_t k = 0; k < std::size(LLibelles); ++k) {
      const UString LLibelle = Charger(*LLibelles[k]);
      // Returns 0 when no type has the label, which is what opens the way to the creation below.
      uint32_t n = t->ChercherParLibelle(LLibelle);
      if (n == 0 && !ARechercheSeule) {
        try {
          // Obtaining the service is inside the try too, so its failure is traced and the
          // remaining types are still handled.
          ServiceRequis<IServiceTypeDeStage>(FBaseXiSco)->Creer(LLibelle, n);
        } catch (...) {
          // The number may have been set before the exception, so it is cleared before the steps
          // below use it.
          n = 0;
          // This table has no origin to name in the trace, so the position counted from 1 stands
          // in for it: 2 for "Ouvrier".
          TracerEchecArticleInitial(t, static_cast<int64_t>(k + 1),
                                    MessageDe(std::current_exception(), u"?"));
        }
      }
      t->AjouterTypeProtege(n);
      // Goes by position: the last label in the list becomes the standard type, so a label
      // appended after "En entreprise" would take that role.
      if (k + 1 == std::size(LLibelles)) t->SetNumeroTypeStandard(n);
      ApresRechercheArticleInitial(ARechercheSeule, n);
    }
  }
};

// "Brève", "Prolongée", "Temporaire": by origin; in mode 0 a label a user
// changed is set back, a missing one created in the table itself.
class TGestionnaireArticlesInitiauxTypeInterventionInfirmerie
    : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // The origin is the only key here. A type entered by a user with the same label is not taken
  // over, and a missing one is created beside it.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiTypeInterventionInfirmerie* t = FBaseXiSco->XiTypeInterventionInfirmerie();
    if (!t) return;
    // Each label is written next to its origin, so the order of the lines has no bearing on the
    // pairing.
    const struct {
      const TChaineRessource* Libelle;
      TypeOrigineCreationTypeInterventionInfirmerie Origine;
    } LArticles[] = {{&RS_InterventionBreve, OCTIII_Pre_Brev},
                     {&RS_InterventionProlongee, OCTIII_Pre_Prolongee},
                     {&RS_InterventionTemporaire, OCTIII_Pre_Temporaire}};
    for (const auto& a : LArticles) {
      uint32_t n = ParOrigine(t, a.Origine);
      if (!ARechercheSeule) {
        try {
          // Runs for found and missing types alike: the first get their label restored, the second
          // are created. If it throws, the assignment does not happen, so n keeps the number found
          // before, or 0.
          n = Etablir(t, n, Charger(*a.Libelle), a.Origine);
        } catch (...) {
          TracerEchecArticleInitial(t, a.Origine, MessageDe(std::current_exception(), u"?"));
        }
      }
      ApresRechercheArticleInitial(ARechercheSeule, n);
    }
  }

 private:
  static uint32_t ParOrigine(TXiTypeInterventionInfirmerie* t, int64_t AOrigine) {
    TypeTypeInterventionInfirmerie r;
    // Ranks run from 1 to NbArticles() included. An article that cannot be read is passed over,
    // and 0 is returned when none has the origin.
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      if (t->Lire(n, r) && r.OrigineCreation == AOrigine) return n;
    }
    return 0;
  }
  // The article of the origin with its label, made when missing.
  static uint32_t Etablir(TXiTypeInterventionInfirmerie* t, uint32_t ANumero,
                          const UString& ALibelle,
                          TypeOrigineCreationTypeInterventionInfirmerie AOrigine) {
    TypeTypeInterventionInfirmerie r;
    if (ANumero != 0) {
      // The label is compared first, so a type that already has the right text is not written
      // again. The number is returned even if the article cannot be read.
      if (t->Lire(ANumero, r) && r.Libelle != ALibelle) {
        r.Libelle = ALibelle;
        t->Modifier(ANumero, r);
      }
      return ANumero;
    }
    // The defaults have to come first; filled in later, they could overwrite the label and the
    // origin.
    t->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    r.OrigineCreation = AOrigine;
    // Goes straight to the table, with the origin already in the record, so no second write is
    // needed to set it.
    return t->CreerArticle(r);
  }
};

// The six zones: by origin, then a user's zone of that label, which takes
// the origin; created through the zone service in mode 0, then given it.
class TGestionnaireArticlesInitiauxZone : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // Unlike the creation, giving the origin does not depend on the mode: a search-only pass that
  // matches a user's zone by label writes to that zone.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiZone* t = FBaseXiSco->XiZone();
    if (!t) return;
    const struct {
      const TChaineRessource* Libelle;
      TypeOrigineCreationZone Origine;
    } LArticles[] = {{&RS_ZonePRAcademie, OCZ_Pre_PRAcademie},
                     {&RS_ZoneEtranger, OCZ_Pre_Etranger},
                     {&RS_ZonePUSecteur, OCZ_Pre_PUSecteur},
                     {&RS_ZonePUHorsSecteur, OCZ_Pre_PUHorsSecteur},
                     {&RS_ZonePUAcademie, OCZ_Pre_PUAcademie},
                     {&RS_ZonePUHorsAcademie, OCZ_Pre_PUHorsAcademie}};
    for (const auto& a : LArticles) {
      const UString LLibelle = Charger(*a.Libelle);
      bool LParOrigine = false;
      // LParOrigine tells apart a zone already marked from one matched by label, which still needs
      // its origin.
      uint32_t n = Chercher(t, a.Origine, LLibelle, LParOrigine);
      if (n == 0 && !ARechercheSeule) {
        try {
          ServiceRequis<IServiceZone>(FBaseXiSco)->Creer(LLibelle, n);
        } catch (...) {
          // Cleared so that a failed creation is not followed by an attempt to set the origin on a
          // number left by the service.
          n = 0;
          TracerEchecArticleInitial(t, a.Origine, MessageDe(std::current_exception(), u"?"));
        }
      }
      // Covers two cases, a user's zone matched by label and a zone just created. After this write
      // the zone is found by origin in later passes, whatever its label becomes.
      if (n != 0 && !LParOrigine) DonnerOrigine(t, n, a.Origine);
      ApresRechercheArticleInitial(ARechercheSeule, n);
    }
  }

 private:
  // The zone of that origin, else the first user's zone of that label.
  static uint32_t Chercher(TXiZone* t, TypeOrigineCreationZone AOrigine, const UString& ALibelle,
                           bool& AParOrigine) {
    uint32_t LParLibelle = 0;
    TypeZone r;
    AParOrigine = false;
    // The whole table may have to be read, because an origin match further on wins over a label
    // match. With a user's zone "Étranger" at rank 1 and one of origin OCZ_Pre_Etranger at rank 5,
    // the second is returned.
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      if (!t->Lire(n, r)) continue;
      if (r.OrigineCreation == AOrigine) {
        AParOrigine = true;
        return n;
      }
      // Only zones of user origin qualify, so a zone already tied to another preset is not taken.
      // The test on 0 keeps the first of several zones with the same label.
      if (LParLibelle == 0 && r.OrigineCreation == OCZ_Utilisateur && r.Libelle == ALibelle)
        LParLibelle = n;
    }
    return LParLibelle;
  }
  static void DonnerOrigine(TXiZone* t, uint32_t ANumero, TypeOrigineCreationZone AOrigine) {
    // Catches its own failures: the zone then stays usable without its origin, and the loop goes
    // on with the next one.
    try {
      TypeZone r;
      // A zone that cannot be read is left alone, since writing r back would replace its contents
      // with defaults.
      if (!t->Lire(ANumero, r)) return;
      r.OrigineCreation = AOrigine;
      t->Modifier(ANumero, r);
    } catch (...) {
      TracerEchecArticleInitial(t, AOrigine, MessageDe(std::current_exception(), u"?"));
    }
  }
};

// Gives each manager class a plain function of the same signature, whose address fits the Createur
// field of a declaration.
template <class TGestionnaire>
IPtr<IGestionnaireArticlesInitiaux> Creer(TBaseXi* b) {
  return Nouveau<TGestionnaire>(b);
}

}  // namespace trajet_site_zone

// Qualified names: a unity build may gather other forms' helpers here.
namespace tz = trajet_site_zone;

// The object is built once, at the first call, and lives until the program ends, so its address
// can be kept in a list.
const TDeclarationTableStockee& DeclarationTrajetSite() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"TRAJETSITE", &TXiTrajetSite::ClasseStatique(),
                    &ConstruireForme<tz::TNetTrajetSite>, {tz::V20, TypeVersion(), TypeVersion{12, 0, 0, 0}});
  return d;
}

const TDeclarationTableStockee& DeclarationTravailAFaire() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"TRAVAILAFAIRE", &TXiTravailAFaire::ClasseStatique(),
                    &ConstruireForme<tz::TNetTravailAFaire>, {tz::V20, tz::V20});
  return d;
}

const TDeclarationTableStockee& DeclarationTypeDeStage() {
  // The lambda completes a copy with the manager before it becomes the const static; the same
  // shape serves wherever a declaration needs more than DeclarerTable sets.
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"TYPEDESTAGE", &TXiTypeDeStage::ClasseStatique(),
                      &ConstruireForme<tz::TNetTypeDeStage>, {tz::V20, tz::V20, TypeVersion{10, 0, 0, 0}});
    r.Createur = &tz::Creer<tz::TGestionnaireArticlesInitiauxTypeDeStage>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationTypeInterventionInfirmerie() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"TYPEINTERVENTIONINFIRMERIE", &TXiTypeInterventionInfirmerie::ClasseStatique(),
        &ConstruireForme<tz::TNetTypeInterventionInfirmerie>, {tz::V24, tz::V24, tz::V24, tz::V24});
    // Registers the manager only; its articles are made when Createur is called with a base and
    // CreerArticlesInitiaux is run.
    r.Createur = &tz::Creer<tz::TGestionnaireArticlesInitiauxTypeInterventionInfirmerie>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationVille() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"VILLE", &TXiVille::ClasseStatique(), &ConstruireForme<tz::TNetVille>,
                    {tz::V20, TypeVersion(), TypeVersion{12, 0, 0, 0}});
  return d;
}

const TDeclarationTableStockee& DeclarationViolation() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"VIOLATION", &TXiViolation::ClasseStatique(),
                      &ConstruireForme<tz::TNetViolation>, {tz::V20, TypeVersion(), tz::V20});
    // Files below 24 take the form that drops each record; from 24 on the identities are read and
    // resolved.
    r.FormesAnciennes = {{tz::V24, &ConstruireForme<tz::TNetViolationAvant2400>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationVisaCahierDeTexte() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"VISACAHIERDETEXTE", &TXiVisaCahierDeTexte::ClasseStatique(),
                    &ConstruireForme<tz::TNetVisaCahierDeTexte>, {tz::V20, tz::V20, tz::V20, tz::V20});
  return d;
}

const TDeclarationTableStockee& DeclarationZone() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"ZONE", &TXiZone::ClasseStatique(), &ConstruireForme<tz::TNetZone>,
                      {tz::V20, TypeVersion{16, 0, 0, 0}});
    // Without this entry the zone table would have no manager, and its six preset zones would be
    // neither searched nor created through this declaration.
    r.Createur = &tz::Creer<tz::TGestionnaireArticlesInitiauxZone>;
    return r;
  }();
  return d;
}

// Appends addresses of statics, so nothing has to be freed and the entries stay valid. Calling the
// functions here also builds the declarations that do not exist yet, and a table left out of this
// list is not handed on.
void AjouterDeclarationsTrajetSiteZone(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationTrajetSite(), &DeclarationTravailAFaire(), &DeclarationTypeDeStage(),
        &DeclarationTypeInterventionInfirmerie(), &DeclarationVille(), &DeclarationViolation(),
        &DeclarationVisaCahierDeTexte(), &DeclarationZone()})
    AListe.push_back(d);
}

}  // namespace tessaron
