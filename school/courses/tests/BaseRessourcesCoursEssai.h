// A school base for the tests of the course-resource service: the course
// service's fixture (school/courses/tests/BaseCoursDirectEssai.h), the
// resource service itself, the rows of teachers, rooms, classes, parts and
// groups it works on, and recording stand-ins for what it reaches beyond
// this library: the course facade (compaction lock, deletion of sons, a
// father turned into simple courses, split, a new son), the substitute facade
// (make-room lock and room making, refused on demand) and the resources'
// marks. Every call is noted in Journal.Appels; a method whose first word
// is in Journal.Echecs raises.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/courses/ImplServiceSco_RessourceCoursDirect.h"
#include "school/courses/tests/BaseCoursDirectEssai.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/structure/ServiceSco_GestionGroupe.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"

namespace tessaron {
namespace ressources_cours_essai {

// Runs the real resource service inside a school base where the services around it are replaced by
// objects that write down each call worth checking and then do little or nothing. Some of them
// change rows, through the shared writer or directly in the tables, so that the service reads a
// believable state afterwards; others refuse when a test raises their flag. The facade sends two
// calls back into the real service, through a pointer the fixture sets once both exist. A test
// builds its rows with the fixture's creators, calls the service, then compares the relations left
// and the order of the notes.
class TFacadeRessourcesEssai : public TFacadeCoursDirectEssai {
 public:
  TS_CLASSE(TFacadeRessourcesEssai, TFacadeCoursDirectEssai)
  using TFacadeCoursDirectEssai::TFacadeCoursDirectEssai;
  // No lock is kept: neither this call nor the resuming counts anything, so a test checks their
  // pairing from the notes in the journal alone.
  void SuspendreCompactage() override { J->Noter("Cours.SuspendreCompactage"); }
  void ReprendreCompactage() override { J->Noter("Cours.ReprendreCompactage"); }
  // The date and the options are ignored. The note comes first, then the rows go one by one
  // through the writer, and the empty result means that no course was refused.
  TypeRefusMultiple Supprimer(const TypeDateEffet&, std::span<const uint32_t> ACours,
                              const TypeOptionsSuppressionCours&) override {
    J->Noter("Cours.Supprimer " + NumerosEssai(ACours));
    for (uint32_t c : ACours) E->DoSupprimerCours(c);
    return {};
  }
  // Only noted: the father keeps its Parente and its sons, so a test sees that the change was
  // asked for and must not expect simple courses in the base.
  TypeRefus CoursPereEnSimples(const TypeDateEffet&, uint32_t APere, bool,
                               const TypeDomaine&) override {
    J->Noter("Cours.CoursPereEnSimples " + std::to_string(APere));
    return {};
  }
  // Forwarded to the resource service under test.
  TypeRefusMultiple ModifierRessources(const TypeDateEffet& ADate, std::span<const uint32_t> ACours,
                                       const TypeGenreRessource& AGenre,
                                       const std::vector<uint32_t>& ARemplacees,
                                       const std::vector<uint32_t>& ARemplacantes,
                                       const TypeDomaineHebdomadaire& ADomaine,
                                       const TypeOptionsModifRessource& AOptions) override {
    // Noted before the forwarding, so that whatever the resource service notes while it works
    // stands after this line in the journal.
    J->Noter("Cours.ModifierRessources " + NumerosEssai(ACours));
    return Ressources->ModifierRessources(ADate, ACours, AGenre, ARemplacees, ARemplacantes,
                                          ADomaine, AOptions);
  }
  TypeRefus SetDomaineRelationCoursRessource(const TypeDateEffet& ADate, uint32_t ARelation,
                                             const TypeDomaineHebdomadaire& ADomaine,
                                             const TypeGenreRessource& AGenre,
                                             std::span<const uint32_t> ARemplacants,
                                             const TypeOptionsModifRessource& AOptions) override {
    // The note carries the number of the relation, not of its course; the weeks and the replacing
    // resources are passed on without being noted.
    J->Noter("Cours.SetDomaineRelationCoursRessource " + std::to_string(ARelation));
    return Ressources->SetDomaineRelationCoursRessource(ADate, ARelation, ADomaine, AGenre,
                                                        ARemplacants, AOptions);
  }
  // Not owned. The constructor of TBaseRessourcesCoursEssai sets it; it must be set before either
  // forwarding method is called, since both use it without testing for null.
  IServiceRessourceCoursDirect* Ressources = nullptr;
  // A son of the father as asked (0 when RefuserFils).
  uint32_t CreerFils(const TypeDateEffet&, uint32_t APere, const TypeGenrePeriode& AQuinzaine,
                     uint32_t APlaceRelative, uint32_t ADuree, uint32_t AMatiere,
                     uint32_t AAlternance, uint32_t APonderation) override {
    // For father 4, relative place 2 and duration 3 the note reads "Cours.CreerFils 4 2+3".
    J->Noter("Cours.CreerFils " + std::to_string(APere) + " " + std::to_string(APlaceRelative) +
             "+" + std::to_string(ADuree));
    // Tested after the note, so a refused request still shows in the journal while no row is
    // created.
    if (RefuserFils) return 0;
    // The son starts as a copy of the father's row, so each field not overwritten below, such as
    // the status, is the father's.
    TypeCours f = B->XiCours()->Article(APere);
    f.Parente = TypeParenteCours::CoursFils;
    f.NumeroCoursPere = APere;
    // Cleared so that the son does not carry the identifier copied from its father.
    f.IdentifiantCours = 0;
    f.Periode = AQuinzaine;
    // The relative place is stored as it comes, without adding the father's place: a son asked at
    // 2 under a father placed at 20 has Place 2.
    f.Place = APlaceRelative;
    f.Duree = ADuree;
    f.NumeroMatiere = AMatiere;
    f.NumeroAlternance = AAlternance;
    f.NumeroPonderation = APonderation;
    return E->DoCreerCours(f);
  }
  bool RefuserFils = false;
  TypeRefus Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                        const TypeModeAuto&, uint32_t& ANumeroCree) override {
    J->Noter("Cours.Fractionner " + std::to_string(ACours) + " " +
             VersUtf8(TypeDomaine(ADomaine).ToString()));
    // Zero tells the caller that no second course was made; the course itself keeps its weeks and
    // its relations.
    ANumeroCree = 0;
    return {};
  }
};

// Stands for the substitute facade. Making room, cancelling and the lock are only noted, whereas
// taking a resource away and deleting a substitute really change the tables, because the service
// may read those rows again. The methods not overridden here come from
// TNonApplicable_IServiceSubstitut.
class TSubstitutRessourcesEssai : public TServiceCoursEssai,
                                  public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutRessourcesEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceSubstitut)
  using TServiceCoursEssai::TServiceCoursEssai;
  // The lock has no state here: updates made between the two calls go through as at other times,
  // and only the notes show that they were enclosed.
  void VerrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Deverrouiller"); }
  void FairePlaceRessource(const TypeGenreRessource&, uint32_t ARessource,
                           const TypeDomaine& ADomaine, uint32_t APlace, uint32_t, uint32_t,
                           const TypeForcageSubstitut&) override {
    // The kind of resource is left out of the note, so a teacher 7 and a room 7 give the same text
    // for the same weeks and place.
    J->Noter("Substitut.FairePlace " + std::to_string(ARessource) + " " +
             VersUtf8(ADomaine.ToString()) + " @" + std::to_string(APlace));
    // Thrown once the call is noted and without touching a row, which lets a test check how the
    // service reacts to a place it cannot free.
    if (RefuserFairePlace) throw EErreurPoseSubstitutFairePlace(u"place refusée");
  }
  // The resource taken from the substitute (its relations deleted), or the
  // substitute refused it and deleted with its weeks.
  uint32_t ModifierRessourceSubstitut(uint32_t ACours, const TypeGenreRessource& AGenre,
                                      uint32_t ARessource, uint32_t, uint32_t, const TypeDomaine&,
                                      const TypeDomaine&, uint32_t, uint32_t,
                                      const TypeForcageSubstitut&,
                                      const TypeOptionsModifRessourceSubstitut&) override {
    J->Noter("Substitut.ModifierRessource " + std::to_string(ACours) + " " +
             std::to_string(ARessource));
    // Refused before the loop, so the relations of the substitute are still whole when the
    // exception reaches the service.
    if (RefuserRessource) throw EDomaineRefusePourCours(u"domaine refusé");
    // The weeks asked for are ignored: each relation of the course with this resource is deleted
    // entirely, even when only part of its weeks was requested. A course without such a relation
    // is left as it is.
    for (uint32_t r : B->XiRelationCoursRessource()->ListerRelationsDuCoursEtRessource(
             ACours, AGenre, ARessource))
      B->XiRelationCoursRessource()->Supprimer(r);
    // The same number is returned because no new substitute is created; the change applies to the
    // course received.
    return ACours;
  }
  void EnleverDomaineSubstitutMemeVerrouille(uint32_t ACours, const TypeDomaine&,
                                             uint32_t) override {
    J->Noter("Substitut.EnleverDomaine " + std::to_string(ACours));
    // The relations go before the course row, so that none is left naming a deleted course. The
    // weeks are ignored here too: the substitute disappears as a whole.
    for (uint32_t r : B->XiRelationCoursRessource()->ListerRelationsDuCours(ACours))
      B->XiRelationCoursRessource()->Supprimer(r);
    B->XiCours()->Supprimer(ACours);
  }
  void AnnulerCours(uint32_t ACours, const TypeDomaine& ADomaine, const TypeCauseAnnulationCours&,
                    uint32_t, const TypeOptionsAnnulationCours&) override {
    // No cancellation row is written, so the weeks noted here cannot be found again in the
    // cancellations table.
    J->Noter("Substitut.AnnulerCours " + std::to_string(ACours) + " " +
             VersUtf8(ADomaine.ToString()));
  }
  // Both refusals are off until a test raises them, and they stay raised for the following calls
  // until the test lowers them.
  bool RefuserFairePlace = false;
  bool RefuserRessource = false;

 protected:
  void DeclarerProxies() override {
    // Declares this object as the one that answers for IServiceSubstitut, which is how a service
    // going through the proxies reaches it.
    RecenserProxy(CreerProxyServiceAssociation(IServiceSubstitut::IID, nullptr));
  }
};

// THistoriqueEssai with the marks of one resource.
class THistoriqueRessourcesEssai : public THistoriqueEssai {
 public:
  TS_CLASSE(THistoriqueRessourcesEssai, THistoriqueEssai)
  using THistoriqueEssai::THistoriqueEssai;
  using TNonApplicable_IServiceModificationRessource::Supprimer;
  // Declaring this overload would hide the other Supprimer methods of
  // TNonApplicable_IServiceModificationRessource, hence the using line above. The weeks are not
  // noted.
  void Supprimer(uint32_t ACours, const TypeDomaine&, uint32_t, bool) override {
    J->Noter("CoursHistorique.Supprimer " + std::to_string(ACours));
  }
  void MarquerModifieeALaDateRessourceDuGenre(const TypeGenreRessourceEx& AGenre,
                                              uint32_t ARessource,
                                              const TypeGenresModificationRessource&,
                                              const TypeDomaine& ADomaine) override {
    // The kind is written as its number: kind 2 and resource 15 give "MarquerRessource 2:15 "
    // followed by the weeks. The kinds of modification received are not part of the note.
    J->Noter("MarquerRessource " + std::to_string(int(AGenre)) + ":" + std::to_string(ARessource) +
             " " + VersUtf8(ADomaine.ToString()));
  }
};

// The group management: a component taken out of its group (the
// composition row deleted), or refused on demand (0).
class TGestionGroupeRessourcesEssai : public TServiceCoursEssai,
                                      public virtual IServiceGestionGroupe {
 public:
  TS_CLASSE(TGestionGroupeRessourcesEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceGestionGroupe)
  using TServiceCoursEssai::TServiceCoursEssai;
  // Adds nothing and leaves no note; the caller gets 0, the same value as for a refused removal.
  uint32_t AjouterUneComposanteAuGroupe(const TypeDateEffet&, const TypeDateEffet&, uint32_t,
                                        uint32_t, const TypeGenreRessource&, bool, bool) override {
    return 0;
  }
  uint32_t SupprimerUneComposanteDuGroupe(const TypeDateEffet&, uint32_t AGroupe,
                                          uint32_t AComposante, const TypeGenreRessource& AGenre,
                                          bool, bool, bool, bool, bool) override {
    J->Noter("GestionGroupe.SupprimerComposante " + std::to_string(AGroupe) + " " +
             std::to_string(AComposante));
    // The refusal follows the note and precedes the search, so the composition of the group stays
    // intact.
    if (Refuser) return 0;
    TXiRelationGroupeComposante* t = B->XiRelationGroupeComposante();
    // A component can belong to several groups, so the group is compared row by row: taking
    // component 5 out of group 8 leaves its row in group 9. The group number is returned even when
    // no row matched.
    for (uint32_t r : t->ListerRelationsDeComposante(AComposante, AGenre))
      if (t->Article(r).NumeroGroupe == AGroupe) t->Supprimer(r);
    return AGroupe;
  }
  uint32_t AjouterGroupeACoursHistoriqueDeMemesComposantes(uint32_t, const TypeDomaine&,
                                                           uint32_t) override {
    return 0;
  }
  bool Refuser = false;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceGestionGroupe::IID, nullptr));
  }
};

class TBaseRessourcesCoursEssai : public TBaseCoursDirectEssai {
 public:
  TBaseRessourcesCoursEssai() {
    // These four entries are emptied before the services below are built, so that the services a
    // parent fixture may have put there do not answer in place of the ones created here.
    for (const TGUID& g : {IServiceCours::IID, IServiceCoursHistorique::IID, IServiceMemoCours::IID,
                           IServiceModificationRessource::IID})
      Proxies.SetProxy(g, nullptr);
    GestionGroupe = Nouveau<TGestionGroupeRessourcesEssai>(&Proxies, &*Base, &Journal);
    // The facade receives the same writer as Relation uses, so the courses it creates or deletes
    // follow the same path as those of the fixture.
    FacadeRessources = Nouveau<TFacadeRessourcesEssai>(&Proxies, &*Base, &Journal, Ecrivain.get());
    Historique = Nouveau<THistoriqueRessourcesEssai>(&Proxies, &*Base, &Journal);
    SubstitutFacade = Nouveau<TSubstitutRessourcesEssai>(&Proxies, &*Base, &Journal);
    Ressources = Nouveau<TServiceRessourceCoursDirect>(&Proxies, nullptr, &*Base);
    // Done as soon as the service exists; the facade is built earlier and could not receive it in
    // its constructor.
    FacadeRessources->Ressources = Ressources.get();
    // One period over the year: the weeks of an operation stand as given.
    PeriodeAnnee = Periode(1, 52);
    // The rows a valid course names are the ones the other rows share.
    const TypeCours c = Base.CoursValide();
    Refs.Utiliser(Base->XiMatiere(), c.NumeroMatiere);
    Refs.Utiliser(Base->XiAlternance(), c.NumeroAlternance);
    Refs.Utiliser(Base->XiModalite(), c.NumeroModalite);
    Refs.Utiliser(Base->XiPonderation(), c.NumeroPonderation);
  }

  uint32_t Prof(int32_t AOccurrences = 1) {
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    // The counter is raised before use and shared by teachers, classes, parts, partitions and
    // groups, so no two generated names carry the same number: a teacher then a class are P1 and
    // C2.
    p.Nom = u"P" + IntVersTexte(++FNoms);
    p.NombreDOccurences = AOccurrences;
    return Refs.Creer(Base->XiProfesseur(), p);
  }
  uint32_t Classe() {
    TypeClasse k;
    Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = u"C" + IntVersTexte(++FNoms);
    return Refs.Creer(Base->XiClasse(), k);
  }
  uint32_t Partie(uint32_t AClasse, uint32_t APartition = 0) {
    TypePartieDeClasse p;
    Base->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = u"G" + IntVersTexte(++FNoms);
    p.NumeroClasse = AClasse;
    // With 0 the field keeps what ValeursParDefaut put in it, so a test that needs a particular
    // partition must create it first and pass its number.
    if (APartition) p.NumeroPartition = APartition;
    return Refs.Creer(Base->XiPartieDeClasse(), p);
  }
  uint32_t Partition(bool AGaev) {
    TypePartition p;
    Base->XiPartition()->ValeursParDefaut(p);
    p.Nom = u"X" + IntVersTexte(++FNoms);
    p.Gaev = AGaev;
    return Refs.Creer(Base->XiPartition(), p);
  }
  // A group with these components.
  uint32_t Groupe(std::vector<TypeGenreRessourceEtNumero> AComposantes) {
    TypeGroupe g;
    Base->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = u"GR" + IntVersTexte(++FNoms);
    g.NomMALVERO = g.NomKIV;
    // The group row comes first because its number goes into each composition row below. An empty
    // list gives a group without components.
    const uint32_t n = Refs.Creer(Base->XiGroupe(), g);
    for (const TypeGenreRessourceEtNumero& k : AComposantes) {
      TypeRelationGroupeComposante r;
      Base->XiRelationGroupeComposante()->ValeursParDefaut(r);
      r.NumeroGroupe = n;
      r.GenreComposante = k.Genre;
      r.NumeroComposante = k.Numero;
      // Written directly in the table, since the row already names both its group and its
      // component; the components must have been created beforehand.
      Base->XiRelationGroupeComposante()->CreerArticle(r);
    }
    return n;
  }
  void ProfPrincipal(uint32_t AClasse, uint32_t AProf) {
    TypeRelationClassePP r;
    Base->XiRelationClassePP()->ValeursParDefaut(r);
    r.NumeroClasse = AClasse;
    r.NumeroProfesseur = AProf;
    Refs.Creer(Base->XiRelationClassePP(), r);
  }
  uint32_t SalleDe(int32_t AOccurrences) {
    const uint32_t s = NouvelleSalle();
    // The room is read again and rewritten whole, so only its number of occurrences differs from
    // what NouvelleSalle produced.
    TypeSalle x = Base->XiSalle()->Article(s);
    x.NombreDOccurences = AOccurrences;
    Base->XiSalle()->Modifier(s, x);
    return s;
  }
  // A relation of the course with the resource over ADomaine, through the
  // writer.
  uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                    const TypeDomaine& ADomaine = SemainesDe(1, 40)) {
    // The subject and the alternance are taken from the course, so that the relation agrees with
    // it; the course must therefore exist already. The default weeks, 1 to 40, are those of
    // CoursPlace.
    const TypeCours c = Lire(ACours);
    TypeRelationCoursRessource r;
    Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroMatiere = c.NumeroMatiere;
    r.NumeroAlternance = c.NumeroAlternance;
    r.DomaineRelation = ADomaine;
    return Ecrivain->DoCreerRelationCoursRessource(r);
  }
  // A course placed at APlace (state Pose) over AP to AD.
  uint32_t CoursPlace(uint32_t APlace, int32_t AP = 1, int32_t AD = 40) {
    TypeCours c =
        Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, AP, AD);
    c.Place = APlace;
    // The place and the state are set together: the place alone would leave the course in the
    // state given by Modele.
    c.Etat = TypeEtatCours::Pose;
    return Creer(c);
  }
  uint32_t Pere() {
    return Creer(Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere));
  }
  uint32_t Fils(uint32_t APere) {
    TypeCours c = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils);
    // The link is held by the son alone, so the father must be created first and its row is not
    // changed.
    c.NumeroCoursPere = APere;
    return Creer(c);
  }
  // The (kind, resource, weeks) of every relation of the course, sorted.
  std::vector<std::string> Relations(uint32_t ACours) {
    std::vector<std::string> r;
    TXiRelationCoursRessource* t = Base->XiRelationCoursRessource();
    for (uint32_t n : t->ListerRelationsDuCours(ACours)) {
      const TypeRelationCoursRessource& x = t->Article(n);
      r.push_back(std::to_string(int(x.GenreRessource)) + ":" + std::to_string(x.NumeroRessource) +
                  " " + VersUtf8(x.DomaineRelation.ToString()));
    }
    // The order is that of the text, not of the numbers: "1:12 ..." comes before "1:9 ...".
    // Expected lists must be written in that order.
    std::sort(r.begin(), r.end());
    return r;
  }
  // The whole text must match, numbers and weeks included.
  bool Note(const std::string& AAppel) const {
    return std::find(Journal.Appels.begin(), Journal.Appels.end(), AAppel) != Journal.Appels.end();
  }
  bool NoteCommencantPar(const std::string& ADebut) const {
    // A match at position 0 is enough, so "Cours.Supprimer 1" also finds "Cours.Supprimer 12",
    // whereas "Cours." does not find "CoursHistorique.Supprimer 3".
    for (const std::string& a : Journal.Appels)
      if (a.rfind(ADebut, 0) == 0) return true;
    return false;
  }
  static TypeDateEffet DateVide() { return TypeDateEffet{0, 0, false, false, true}; }
  // Calls the service directly and not through the facade, so this call adds no
  // "Cours.ModifierRessources" note of its own. The default weeks, 1 to 52, are those of
  // PeriodeAnnee.
  TypeRefusMultiple Modifier(std::vector<uint32_t> ACours, TypeGenreRessource AGenre,
                             std::vector<uint32_t> ARemplacees, std::vector<uint32_t> ARemplacantes,
                             const TypeDomaine& ADomaine = SemainesDe(1, 52),
                             TypeOptionsModifRessource AOptions = {}) {
    return Ressources->ModifierRessources(DateVide(), ACours, AGenre, ARemplacees, ARemplacantes,
                                          ADomaine, AOptions);
  }

  TReferencesRequisesEssai Refs;
  IPtr<TFacadeRessourcesEssai> FacadeRessources;
  IPtr<THistoriqueRessourcesEssai> Historique;
  IPtr<TSubstitutRessourcesEssai> SubstitutFacade;
  IPtr<TGestionGroupeRessourcesEssai> GestionGroupe;
  IPtr<TServiceRessourceCoursDirect> Ressources;
  uint32_t PeriodeAnnee = 0;
  // Never reset during the life of the fixture, which keeps the names distinct within one base.
  int32_t FNoms = 0;
};

}  // namespace ressources_cours_essai
}  // namespace tessaron
