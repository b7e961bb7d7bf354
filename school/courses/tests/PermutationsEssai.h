// A base for the permutation searches: weeks 1..10, five days of eight
// places, transactions that roll back for real, and one test service standing
// for the substitute and course facades. Each operation makes the least
// table change it stands for:
// - EvaluerSubstitut: the substitute constraint set over the weeks, then the
//   diagnostics the test injects per course and place (a temporary
//   substitute gets its model's; those marked "with a room" only while the
//   course still has a room);
// - CreerSubstitutTmp: a replacement course copying the model's place and
//   relations, tied to its normal course; EnleverDomaineSubstitutMemeVerrouille
//   takes the weeks from the course; AnnulerCours writes a cancellation
//   (or widens the course's one of that cause);
//   PermuterSubstituts and ModifierRessourceSubstitut move the courses;
// - Deposer, Placer, DupliquerUnique: state, place and a copy of a course.
// A course named in Leve makes its evaluation (and its copies') raise;
// LeverAuPlacement makes Placer raise after its change. Empreinte() is a
// checksum of every record of every table (locals included).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/FabriqueJeuDeContraintes.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/PorteursEvaluation.h"
#include "school/engine/ValeursPlaces.h"
#include "school/engine/tests/JeuContraintesEssai.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"

namespace tessaron::essai {

// One diagnostic to plant at one place. AvecSalleSeulement is tested against the course's
// relations at evaluation time, so the same entry stops applying once SansSalles has removed the
// rooms.
struct TypeInjection {
  uint32_t Place;
  TypeDiagnostic Diagnostic;
  bool AvecSalleSeulement = false;
};

// Both facades live in one object so that they share Modeles and the call logs: a copy made by
// DupliquerUnique on the course side is recognised by EvaluerSubstitut on the substitute side.
class TServicesPermutationEssai : public TServiceInvocable,
                                  public TNonApplicable_IServiceSubstitut,
                                  public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TServicesPermutationEssai, TServiceInvocable)
  TS_INTERFACES(IServiceSubstitut, IServiceCours)
  TServicesPermutationEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TServiceInvocable(AListe), FBase(ABase) {}

  // --- Substitutes.
  void EvaluerSubstitut(uint32_t ANumeroCours, const TypeModeEvaluationCours& AMode,
                        const TObjetInterfacable*& AVP, const TObjetInterfacable*& ADiags,
                        const TObjetInterfacable*&, const TypeDiagnosticsInactifs&, uint32_t,
                        const TypeDomaine&, const TypeDomaine& ADomaineEvaluation) override {
    // Counted before the next line can raise, so a failed evaluation counts too.
    ++Evaluations;
    if (Leve.count(Modele(ANumeroCours))) throw Exception(u"évaluation en échec");
    // The constraint set is built on the first evaluation and kept for the later ones.
    if (!FJeu) FJeu = CreerJeuDeContraintesCours(FBase, nullptr, true);
    // Results go into the caller's own containers. AVP must give an object because it is
    // dereferenced below, while Injecter accepts null diagnostics.
    TValeursPlaces* vp = ValeursPlacesDe(AVP);
    TDiagnostics* d = DiagnosticsDe(ADiags);
    // The replacement preferences are not what these searches are about: a
    // substitute's teacher here has no day to be present in.
    static const TypeDiagnostics KRemplacementInactifs{DiagRemplacementHorsTrou,
                                                       DiagRemplacementHorsJourneePresence,
                                                       DiagRemplacementHorsDemiJourneePresence,
                                                       DiagRemplacementHorsPriorite1,
                                                       DiagRemplacementHorsPriorite2,
                                                       DiagRemplacementHorsMemeSitePresence};
    FJeu->AppliquerContraintesCoursNumero(TypeDateEffet::MakeAnnuel(), ANumeroCours,
                                          ADomaineEvaluation, AMode, d, nullptr,
                                          KRemplacementInactifs, *vp, TypeModeAuto::cModeManuel);
    // Injected after the real constraints and over the same weeks, so planted diagnostics add to
    // what the base itself produces.
    Injecter(ANumeroCours, ADomaineEvaluation, *vp, d);
  }
  uint32_t CreerSubstitutTmp(uint32_t AModele, const TypeDomaine&, const TypeDomaine& APotentiel,
                             uint32_t ADuree) override {
    // Counted before the refusal, so refused attempts show in Temporaires as well.
    ++Temporaires;
    if (RefuserTemporaire) throw EOperationNonApplicable(u"refusé");
    TypeCours c = FBase->XiCours()->Article(AModele);
    // The record is a copy of the model's, so its identity is cleared before CreerArticle gives
    // the new number.
    c.Ident = 0;
    c.StatutCours = TypeStatutCours::EnseignementRemplacement;
    c.Duree = ADuree;
    c.DomaineCours = APotentiel;
    c.DomainePotentiel = APotentiel;
    c.NumeroCoursPere = 0;
    const uint32_t n = FBase->XiCours()->CreerArticle(c);
    // The course becomes its own father. Its number is known only once it is created, hence this
    // second write: a course created as 12 gets NumeroCoursPere 12.
    Modifier(n, [&](TypeCours& x) { x.NumeroCoursPere = n; });
    TXiRelationCoursRessource* rel = FBase->XiRelationCoursRessource();
    for (uint32_t r : rel->ListerRelationsDuCours(AModele)) {
      TypeRelationCoursRessource x = rel->Article(r);
      x.Ident = 0;
      x.NumeroCours = n;
      // Relations are cut down to the weeks of the replacement: one over weeks 1..10 with
      // APotentiel 3..4 is copied for 3..4. One with no week in common is still copied, with an
      // empty domain.
      x.DomaineRelation = x.DomaineRelation * APotentiel;
      rel->CreerArticle(x);
    }
    TypeRelationCoursSubstitut s;
    FBase->XiRelationCoursSubstitut()->ValeursParDefaut(s);
    s.NumeroCoursNormal = AModele;
    s.NumeroCoursSubstitut = n;
    s.Domaine = APotentiel;
    FBase->XiRelationCoursSubstitut()->CreerArticle(s);
    // The model's own model is stored, which keeps the map one level deep. If 12 copies 5 and 20
    // copies 12, then 20 maps straight to 5 and a single lookup in Modele is enough.
    Modeles[n] = Modele(AModele);
    return n;
  }
  void EnleverDomaineSubstitutMemeVerrouille(uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                             uint32_t) override {
    // Only DomaineCours shrinks; DomainePotentiel and the relations keep their weeks. Removing
    // 3..4 from 1..10 leaves 1..2 and 5..10.
    Modifier(ASubstitut, [&](TypeCours& c) { c.DomaineCours = c.DomaineCours - ADomaine; });
  }
  void AnnulerCours(uint32_t ACours, const TypeDomaine& ADomaine,
                    const TypeCauseAnnulationCours& ACause, uint32_t,
                    const TypeOptionsAnnulationCours&) override {
    Annules.push_back(ACours);
    TXiAnnulationCours* t = FBase->XiAnnulationCours();
    // Looks for a cancellation of the same course and cause. Cancelling week 2 and then week 5 for
    // one cause leaves a single record over both weeks, while another cause gets its own record.
    for (uint32_t n : t->GetNumerosArticles()) {
      TypeAnnulationCours a = t->Article(n);
      if (a.NumeroCours != ACours || a.GenreCauseAnnulation != ACause) continue;
      a.DomaineAnnulation = a.DomaineAnnulation + ADomaine;
      t->Modifier(n, a);
      return;
    }
    TypeAnnulationCours a;
    t->ValeursParDefaut(a);
    a.NumeroCours = ACours;
    a.GenreCauseAnnulation = ACause;
    a.DomaineAnnulation = ADomaine;
    t->CreerArticle(a);
  }
  void PermuterSubstituts(uint32_t ASource, uint32_t ACible, bool ASourceSansSalles,
                          bool ACibleSansSalles, const TypeDomaine&, uint32_t& ASourceApres,
                          uint32_t& ACibleApres) override {
    Permutations.push_back({ASource, ACible, ASourceSansSalles, ACibleSansSalles});
    // Both places are read before either course is written. With the source at 3 and the target at
    // 11 they end at 11 and 3; reading the source's place after its move would leave both at 11.
    const uint32_t ps = FBase->XiCours()->PlaceReelleDuCours(ASource);
    const uint32_t pc = FBase->XiCours()->PlaceReelleDuCours(ACible);
    Modifier(ASource, [&](TypeCours& c) { c.Place = pc; });
    Modifier(ACible, [&](TypeCours& c) { c.Place = ps; });
    if (ASourceSansSalles) SansSalles(ASource);
    if (ACibleSansSalles) SansSalles(ACible);
    // The courses are swapped in place and none is created, so the numbers handed back are those
    // received.
    ASourceApres = ASource;
    ACibleApres = ACible;
  }
  uint32_t ModifierRessourceSubstitut(uint32_t ACours, const TypeGenreRessource&, uint32_t,
                                      uint32_t, uint32_t ASalle, const TypeDomaine&,
                                      const TypeDomaine&, uint32_t APlace, uint32_t,
                                      const TypeForcageSubstitut&,
                                      const TypeOptionsModifRessourceSubstitut&) override {
    // Logged before the refusal, so a refused call is still visible to the test although it
    // changes no table.
    Modifications.push_back({ACours, ASalle});
    if (RefuserModification) throw EAmenagementDomaineFerie(u"férié");
    Modifier(ACours, [&](TypeCours& c) { c.Place = APlace; });
    // This value of ASalle strips the course of its rooms. Any other value is only logged in
    // Modifications: no room relation is added or replaced here.
    if (ASalle == 0xFFFFFFFFu) SansSalles(ACours);
    return ACours;
  }

  // --- Courses.
  TypeRefusMultiple Deposer(const TypeDateEffet&, std::span<const uint32_t> ACours,
                            const TypeDomaine&, const TypeOptionsDeposeCours& AOptions) override {
    // Checks the caller from inside the service: a search that deposes without this option fails
    // the test, yet the depose still goes on.
    EXPECT_TRUE(AOptions.Contient(cAutoriserDeposeVerrouilles));
    for (uint32_t c : ACours) {
      Deposes.push_back(c);
      // Only the state changes; the record keeps its old place and period.
      Modifier(c, [](TypeCours& x) { x.Etat = TypeEtatCours::APoser; });
    }
    return {};
  }
  TypeResultatPlacement Placer(const TypeDateEffet&, uint32_t ACours, uint32_t APlace,
                               const TypeGenrePeriode& APeriode, uint32_t, const TypeDomaine&,
                               const TypeOptionsPlacementCours&) override {
    Places.push_back({ACours, APlace});
    Modifier(ACours, [&](TypeCours& x) {
      x.Place = APlace;
      x.Periode = APeriode;
      x.Etat = TypeEtatCours::Pose;
    });
    // The table already holds the new place here, so the caller has to roll back for Empreinte()
    // to return to its earlier value. The entry in Places stays, since it is outside the base.
    if (LeverAuPlacement) throw Exception(u"placement en échec");
    return {};
  }
  // Unlike CreerSubstitutTmp, this keeps the status and duration of the course, writes no
  // substitute relation and copies the resource relations with their weeks uncut, even when
  // ADomaine is narrower.
  uint32_t DupliquerUnique(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                           bool ASansLesSalles, int32_t) override {
    TypeCours c = FBase->XiCours()->Article(ACours);
    c.Ident = 0;
    c.Etat = TypeEtatCours::APoser;
    c.DomainePotentiel = TypeDomaine(ADomaine);
    c.DomaineCours = TypeDomaine(ADomaine);
    c.NumeroCoursPere = 0;
    const uint32_t n = FBase->XiCours()->CreerArticle(c);
    Modifier(n, [&](TypeCours& x) { x.NumeroCoursPere = n; });
    TXiRelationCoursRessource* rel = FBase->XiRelationCoursRessource();
    for (uint32_t r : rel->ListerRelationsDuCours(ACours)) {
      TypeRelationCoursRessource x = rel->Article(r);
      if (ASansLesSalles && x.GenreRessource == TypeGenreRessource::Salle) continue;
      x.Ident = 0;
      x.NumeroCours = n;
      rel->CreerArticle(x);
    }
    Modeles[n] = Modele(ACours);
    Duplicatas.push_back({ACours, ASansLesSalles});
    return n;
  }

  // A course that is not a known copy is its own model, so callers can pass either kind of number.
  uint32_t Modele(uint32_t ACours) const {
    auto i = Modeles.find(ACours);
    return i == Modeles.end() ? ACours : i->second;
  }
  // True as soon as one room relation exists, whatever weeks it covers.
  bool ASalle(uint32_t ACours) const {
    return !FBase->XiRelationCoursRessource()
                ->ListerRelationsDuCoursDeGenre(ACours, TypeGenreRessource::Salle)
                .empty();
  }

  // Keys must be model numbers: the lookup goes through Modele, so an entry under a copy's own
  // number is not found. The same holds for Leve.
  std::map<uint32_t, std::vector<TypeInjection>>
      Injections;  // by course (a model's reach its copies)
  std::set<uint32_t> Leve;
  // Each switch stays on until the test turns it off, so it affects every later call of its
  // method.
  bool RefuserTemporaire = false, RefuserModification = false, LeverAuPlacement = false;
  // These counters, like Modeles and the logs below, are plain members: a rollback does not undo
  // them and nothing here resets them, so a test comparing two runs has to clear them or work with
  // differences.
  int32_t Evaluations = 0, Temporaires = 0;
  std::map<uint32_t, uint32_t> Modeles;
  std::vector<uint32_t> Annules, Deposes;
  struct TypePermutation {
    uint32_t Source, Cible;
    bool SourceSansSalles, CibleSansSalles;
  };
  std::vector<TypePermutation> Permutations;
  std::vector<std::pair<uint32_t, uint32_t>> Modifications, Places;
  std::vector<std::pair<uint32_t, bool>> Duplicatas;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceCours(IServiceSubstitut::IID));
    RecenserProxy(CreerProxyServiceCours(IServiceCours::IID));
  }

 private:
  // Reads the record, lets AFaire change the copy, then writes it back whole. If AFaire raises,
  // nothing is written.
  template <class F>
  void Modifier(uint32_t ACours, const F& AFaire) {
    TypeCours c = FBase->XiCours()->Article(ACours);
    AFaire(c);
    FBase->XiCours()->Modifier(ACours, c);
  }
  // Deletes the links between the course and its rooms; the room records themselves stay.
  void SansSalles(uint32_t ACours) {
    TXiRelationCoursRessource* rel = FBase->XiRelationCoursRessource();
    for (uint32_t r : rel->ListerRelationsDuCoursDeGenre(ACours, TypeGenreRessource::Salle))
      rel->Supprimer(r);
  }
  void Injecter(uint32_t ACours, const TypeDomaine& ADomaine, TValeursPlaces& AVP,
                TDiagnostics* ADiags) {
    auto i = Injections.find(Modele(ACours));
    if (i == Injections.end()) return;
    const bool salle = ASalle(ACours);
    for (const TypeInjection& x : i->second) {
      if (x.AvecSalleSeulement && !salle) continue;
      // The place is forbidden even when the caller asked for no diagnostics; only the explanation
      // added below depends on ADiags.
      AVP.InterdirePlace(ADomaine, x.Place, x.Diagnostic, TypeGenreDiagnostic::DiagnoPourCours,
                         false);
      if (ADiags)
        ADiags->Ajouter(ADomaine, x.Place, x.Diagnostic, TypeGenreDiagnostic::DiagnoPourCours, 0, 0,
                        0);
    }
  }

  // Borrowed, not owned: the base must outlive this service.
  TBaseXiSco* FBase;
  std::unique_ptr<TJeuDeContraintesCours> FJeu;
};

// The base, its transactions and the services.
class TPermutationsEssai {
 public:
  // Turns a day and a slot into a place number: with eight places a day, the fifth day starts at 4
  // * 8 = 32.
  static constexpr uint32_t KPpj = TJeuContraintesEssai::KPlacesParJour;

  // The base gets its transactions and its proxy list before the service is created on that same
  // list. The calendar is then bound to a period of weeks 1..10, ready for Cours().
  TPermutationsEssai() {
    TSetupBaseXi::SetBaseTrans(B(), Transactions.get());
    TSetupBaseXi::SetListeProxies(B(), &Proxies);
    Services = Nouveau<TServicesPermutationEssai>(&Proxies, B());
    Calendrier = Base().Calendrier();
    Base().Lier(Base().Periode(Dix()), Calendrier);
  }
  // The base is destroyed last, as J is the first member, so it must let go of the proxy list and
  // the transactions before these members disappear.
  ~TPermutationsEssai() {
    TSetupBaseXi::SetListeProxies(B(), nullptr);
    TSetupBaseXi::SetBaseTrans(B(), nullptr);
    Proxies.Vider();
  }
  // Not copyable, because the base holds the addresses of this object's own members.
  TPermutationsEssai(const TPermutationsEssai&) = delete;
  TPermutationsEssai& operator=(const TPermutationsEssai&) = delete;

  TBaseXiSco* B() { return J.B(); }
  TBaseAnnee& Base() { return J.Base; }
  static TypeDomaine Dix() { return Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}); }

  // A simple course over weeks 1..10 at APlace, with its resources, on the
  // calendar of the year.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree,
                 std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> ARes,
                 TypeEtatCours AEtat = TypeEtatCours::Pose,
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                 TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
    // J creates the course from its duration and weeks alone; the remaining fields are set in a
    // second write, and the resources are then attached for all ten weeks.
    const uint32_t c = J.Cours(ADuree, Dix());
    J.Modifier(c, [&](TypeCours& x) {
      x.Place = APlace;
      x.Etat = AEtat;
      x.StatutCours = AStatut;
      x.Periode = APeriode;
      x.NumeroCalendrier = Calendrier;
    });
    for (const auto& [g, r] : ARes) Base().Ressource(c, g, r, Dix());
    return c;
  }
  template <class F>
  void Modifier(uint32_t ACours, const F& AFaire) {
    J.Modifier(ACours, AFaire);
  }
  uint32_t SalleMultiple(int32_t AOccurrences) {
    const uint32_t s = Base().Salle();
    TypeSalle r = B()->XiSalle()->Article(s);
    r.NombreDOccurences = AOccurrences;
    B()->XiSalle()->Modifier(s, r);
    return s;
  }

  // A record field by field (the formatter writes no record whole).
  static void Ecrire(TBinaryFormatter& AFormateur, const void* AValeur, const TInfoType* AType) {
    // Recurses through the type description: a record is written field by field at each field's
    // offset, an array element by element, and only a plain value reaches EcrireValeur.
    if (!AType->Champs.empty()) {
      for (const TInfoChampType& c : AType->Champs)
        Ecrire(AFormateur, static_cast<const char*>(AValeur) + c.OffsetCpp, c.Type);
      return;
    }
    if (const TInfoType* e = AType->TypeElement) {
      if (AType->TableauDynamique.Taille) {
        void* tableau = const_cast<void*>(AValeur);
        const size_t n = AType->TableauDynamique.Taille(AValeur);
        // The length comes first so that neighbouring arrays cannot be confused: {1},{2,3} and
        // {1,2},{3} give different bytes. A fixed array needs no length, its size being part of
        // the type.
        AFormateur.EcrireCardinal(uint32_t(n));
        for (size_t i = 0; i < n; ++i)
          Ecrire(AFormateur, AType->TableauDynamique.Element(tableau, i), e);
      } else {
        for (size_t i = 0; i < AType->NombreElements; ++i)
          Ecrire(AFormateur, static_cast<const char*>(AValeur) + i * e->TailleCpp, e);
      }
      return;
    }
    AFormateur.EcrireValeur(AValeur, AType);
  }

  // Every record of every table, numbers and contents.
  uint64_t Empreinte() {
    uint64_t h = 1469598103934665603ull;
    // Each byte is XORed in before the multiplication, so the order of the bytes counts as well as
    // their values. The unsigned product simply wraps at 64 bits.
    const auto melanger = [&](const uint8_t* p, size_t n) {
      for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    for (TXiClientServeur_* t : B()->Tables()) {
      std::vector<uint32_t> numeros = t->GetNumerosArticles();
      const std::vector<uint32_t> locaux = t->GetNumerosLocaux();
      numeros.insert(numeros.end(), locaux.begin(), locaux.end());
      for (uint32_t n : numeros) {
        // Each record gets its own stream and formatter, so its bytes do not depend on the records
        // written before it. The stream is declared first because the formatter keeps its address.
        TMemoryStream flux;
        IPtr<TBinaryFormatter> f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
        Ecrire(*f, t->Enregistrement(n), t->Description().TypeInfo);
        // Mixing in the number makes the same contents stored under another number give another
        // checksum.
        melanger(reinterpret_cast<const uint8_t*>(&n), sizeof n);
        const std::vector<uint8_t> octets = flux.Octets();
        melanger(octets.data(), octets.size());
      }
    }
    return h;
  }

  // Must stay the first member: the initialiser of Transactions calls B(), which reads J, and the
  // reverse order of destruction keeps the base alive until the others are gone.
  TJeuContraintesEssai J;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(B());
  TListeProxiesServicesInvocables Proxies;
  IPtr<TServicesPermutationEssai> Services;
  uint32_t Calendrier = 0;  // its period covers weeks 1..10
};

}  // namespace tessaron::essai
