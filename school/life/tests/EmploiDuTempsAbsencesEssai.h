// A small timetable for the tests of resource absences: a school base whose
// year starts on Monday 1 September 2025 over 40 weeks, with its nested test
// transactions and the services a served base creates
// (CreerServicesInscrits), the resource-absence service among them. Courses
// are placed at a week place for a duration over a set of weeks, related to
// the resources given. Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "school/base/ServicesInscrits.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron::essai {

using TRessource = std::pair<TypeGenreRessource, uint32_t>;

class TEmploiDuTempsAbsencesEssai {
 public:
  TEmploiDuTempsAbsencesEssai() {
    TParametresAnnee* a = Base->ParametresAnnee();
    a->SetPremiereDate(EncoderDate(2025, 9, 1));
    a->SetDerniereDate(EncoderDate(2025, 9, 1) + (7.0 * 40 - 1));
    TSetupBaseXi::SetBaseTrans(&*Base, Transactions.get());
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesInscrits(&Proxies, nullptr, &*Base);
    // The defaults a new course takes, as a served base has them.
    TypeAlternance v;
    Base->XiAlternance()->ValeursParDefaut(v);
    v.Code = u"V";
    v.OrigineCreation = OCA_Vide;
    Base->XiAlternance()->SetNumeroStd(OCA_Vide, Base->XiAlternance()->CreerArticle(v));
    Modele = Base.CoursValide();
    Base->XiMatiere()->SetNumeroMatiereVide(Modele.NumeroMatiere);
  }
  ~TEmploiDuTempsAbsencesEssai() {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
    Proxies.Vider();
  }
  TEmploiDuTempsAbsencesEssai(const TEmploiDuTempsAbsencesEssai&) = delete;
  TEmploiDuTempsAbsencesEssai& operator=(const TEmploiDuTempsAbsencesEssai&) = delete;

  uint32_t PPJ() const { return Base->ParametresGrille()->GetPlacesParJour(); }
  // The absolute place of week place p (day d, slot s: d * PPJ + s) in week w.
  uint32_t Abs(uint32_t p, int32_t w) const {
    return uint32_t(Base->RequetesPlaces()->PlaceAbsolueDeSemaine(p, w));
  }
  uint32_t P(uint32_t AJour, uint32_t ASlot) const { return AJour * PPJ() + ASlot; }

  uint32_t Professeur() {
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"P" + U(std::to_string(++FNoms));
    return Refs.Creer(Base->XiProfesseur(), p);
  }
  uint32_t Classe() {
    TypeClasse c;
    Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = u"C" + U(std::to_string(++FNoms));
    return Refs.Creer(Base->XiClasse(), c);
  }
  // A motive; AAccompagnateur: its status for teachers makes them accompany.
  uint32_t Motif(bool AAccompagnateur = false) {
    TypeMotifAbsenceRessource m;
    Base->XiMotifAbsenceRessource()->ValeursParDefaut(m);
    m.Libelle = u"M" + U(std::to_string(++FNoms));
    if (AAccompagnateur) m.StatutMotif[TypeGenreRessource::Professeur] = Accompagnateur;
    return Base->XiMotifAbsenceRessource()->CreerArticle(m);
  }
  // A placed course at week place APlace over AWeeks, with those resources.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                 std::initializer_list<TRessource> AR,
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    TypeCours c = Modele;
    c.StatutCours = AStatut;
    c.Place = APlace;
    c.Duree = ADuree;
    c.DomaineCours = ASemaines;
    c.DomainePotentiel = ASemaines;
    c.Etat = TypeEtatCours::Pose;
    c.Periode = TypeGenrePeriode::SemaineAB;
    const uint32_t n = Base->XiCours()->CreerArticle(c);
    for (const auto& [g, r] : AR) {
      TypeRelationCoursRessource x;
      Base->XiRelationCoursRessource()->ValeursParDefaut(x);
      x.NumeroCours = n;
      x.GenreRessource = g;
      x.NumeroRessource = r;
      x.NumeroMatiere = c.NumeroMatiere;
      x.NumeroAlternance = c.NumeroAlternance;
      x.DomaineRelation = ASemaines;
      Base->XiRelationCoursRessource()->CreerArticle(x);
    }
    return n;
  }
  // The course and its relations, straight from the tables.
  void SupprimerCours(uint32_t ACours) {
    for (uint32_t r : Base->XiRelationCoursRessource()->ListerRelationsDuCours(ACours))
      Base->XiRelationCoursRessource()->Supprimer(r);
    Base->XiCours()->Supprimer(ACours);
  }
  void Ferie(TDateTime AJour) {
    TypeJourFerie j;
    j.DateDebut = AJour;
    j.DateFin = AJour;
    j.Libelle = u"F" + U(std::to_string(++FNoms));
    Base->XiJourFerie()->CreerArticle(j);
  }
  // An absence record written straight into the table (no cancellation).
  uint32_t AbsenceBrute(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMotif,
                        uint32_t ADebut, uint32_t AFin) {
    TypeAbsenceRessource a;
    Base->XiAbsenceRessource()->ValeursParDefaut(a);
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    a.NumeroMotif = AMotif;
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    return Base->XiAbsenceRessource()->CreerArticle(a);
  }
  IPtr<IServiceAbsenceRessource> Service() {
    return ServiceRequis<IServiceAbsenceRessource>(&*Base);
  }
  // An absence by the service's Ajouter.
  uint32_t Ajouter(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMotif, uint32_t ADebut,
                   uint32_t AFin) {
    TypeAbsenceRessource a;
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    a.NumeroMotif = AMotif;
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    uint32_t n = 0;
    Service()->Ajouter(a, n);
    return n;
  }
  // The weeks of ACours that absence A cancels.
  TypeDomaine AnnulePar(uint32_t ACours, uint32_t A) {
    return Base->XiAnnulationCours()->DomaineAnnulationDeCause(ACours, cacAbsence, A);
  }
  // The weeks of ACours cancelled by any absence.
  TypeDomaine AnnuleParAbsences(uint32_t ACours) {
    return Base->XiAnnulationCours()->DomaineAnnuleDuCours(ACours,
                                                           TypeCausesAnnulationCours{cacAbsence});
  }
  // The absences of the resource as (start, end), by start.
  std::vector<std::pair<uint32_t, uint32_t>> Plages(TypeGenreRessource AGenre,
                                                    uint32_t ARessource) {
    std::vector<std::pair<uint32_t, uint32_t>> r;
    for (uint32_t n :
         Base->XiAbsenceRessource()->ListerAbsencesDeRessourceParDebut(ARessource, AGenre)) {
      const TypeAbsenceRessource& a = Base->XiAbsenceRessource()->Article(n);
      r.emplace_back(a.PlaceDebut, a.PlaceFin);
    }
    return r;
  }
  // Every cacAbsence cancellation names an existing absence.
  bool AnnulationsOrphelines() {
    for (uint32_t n : Base->XiAnnulationCours()->ListerAnnulationsDeCause(cacAbsence)) {
      const TypeAnnulationCours& x = Base->XiAnnulationCours()->Article(n);
      if (!Base->XiAbsenceRessource()->TrouverArticle(x.NumeroCauseAnnulation)) return true;
    }
    return false;
  }
  // The cancellations as (course, cause number, weeks), to compare states.
  std::vector<std::tuple<uint32_t, uint32_t, uint64_t>> Annulations() {
    std::vector<std::tuple<uint32_t, uint32_t, uint64_t>> r;
    for (uint32_t n : Base->XiAnnulationCours()->ListerAnnulationsDeCause(cacAbsence)) {
      const TypeAnnulationCours& x = Base->XiAnnulationCours()->Article(n);
      r.emplace_back(x.NumeroCours, x.NumeroCauseAnnulation, x.DomaineAnnulation.Valeur());
    }
    std::sort(r.begin(), r.end());
    return r;
  }

  TSourceAujourdhuiModele Aujourdhui{[] { return EncoderDate(2025, 9, 1); }};
  TBaseScoEssai Base;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(&*Base);
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  TypeCours Modele;

 private:
  int FNoms = 0;
};

}  // namespace tessaron::essai
