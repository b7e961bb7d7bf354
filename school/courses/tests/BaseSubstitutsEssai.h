// A school base for the substitute service and its facade: the split
// fixture of the engine (school/courses/tests/FractionnementEssai.h: course facade,
// writer, relations, labels, text books and cancellations noted) with the
// real direct substitute service and the real facade in place of the
// recording ones, a memo service that notes its calls, and lock counters
// that remember each connection's share as the server's do. The withdrawal
// of the make-room cancellations is noted ("Retirer <weeks>"), and the
// notifications before a substitute's deletion ("AvantSuppression s par").
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "invocation/InvocateurMultipleCS.h"
#include "school/courses/APISubstitut.h"
#include "school/courses/ImplServiceSco_SubstitutDirect.h"
#include "school/courses/tests/FractionnementEssai.h"
#include "school/interfaces/timetable/NotifieurSubstitut.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"

namespace tessaron {

class TSubstitutDirectEssai : public TServiceSubstitutDirect {
 public:
  TS_CLASSE(TSubstitutDirectEssai, TServiceSubstitutDirect)
  TSubstitutDirectEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                        TJournalCoursEssai* AJournal)
      : TServiceSubstitutDirect(AListe, nullptr, ABase), J(AJournal) {}

 protected:
  void RetirerAnnulationsPourFairePlace(const TypeDomaine& ADomaine) override {
    J->Noter("Retirer " + VersUtf8(ADomaine.ToString()));
  }

 private:
  TJournalCoursEssai* J;
};

class TMemoSubstitutEssai : public TServiceCoursEssai, public TNonApplicable_IServiceMemoCours {
 public:
  TS_CLASSE(TMemoSubstitutEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceMemoCours)
  using TServiceCoursEssai::TServiceCoursEssai;
  void CorrigerDomainesPourCours(uint32_t c) override {
    J->Noter("Memo.Corriger " + std::to_string(c));
  }
  void Enlever(uint32_t c, const TypeDomaine& d) override {
    J->Noter("Memo.Enlever " + std::to_string(c) + " " + VersUtf8(d.ToString()));
  }
  void Remplacer(uint32_t c, const TypeDomaine& d, std::span<const UString>,
                 std::span<const TypeDomaine>) override {
    J->Noter("Memo.Remplacer " + std::to_string(c) + " " + VersUtf8(d.ToString()));
  }
  void TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
      uint32_t, const TypeDomaine&, uint32_t, const TypeDomaine&) override {}

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceMemoCours::IID, nullptr));
  }
};

// A lock counter that bounds a connection's decrease by its share, and
// takes the share back when the connection leaves.
class TCompteurParConnexionEssai : public TGestionCompteurVerrouillage {
 public:
  int32_t DeltaAdmis(int32_t ADelta, uint32_t AConnexion) const override {
    if (ADelta >= 0 || AConnexion == 0) return ADelta;
    auto i = Parts.find(AConnexion);
    return std::max(ADelta, -(i == Parts.end() ? 0 : i->second));
  }
  void EnregistrerOrigine(int32_t ADelta, uint32_t AConnexion) override {
    Parts[AConnexion] += ADelta;
  }
  void Quitter(uint32_t AConnexion) {
    const int32_t LPart = Parts[AConnexion];
    Parts.erase(AConnexion);
    IncCompteur(-LPart, 0);
  }
  std::map<uint32_t, int32_t> Parts;
};

class TBaseSubstitutsEssai : public TBaseFractEssai {
 public:
  TBaseSubstitutsEssai() {
    for (const TGUID& g :
         {IServiceSubstitutDirect::IID, IServiceSubstitut::IID, IServiceMemoCours::IID})
      Proxies.SetProxy(g, nullptr);
    Direct = Nouveau<TSubstitutDirectEssai>(&Proxies, &*Base, &Journal);
    Facade = Nouveau<TAPISubstitut>(&Proxies, nullptr, &*Base);
    Memo = Nouveau<TMemoSubstitutEssai>(&Proxies, &*Base, &Journal);
    auto LCompactage = std::make_unique<TCompteurParConnexionEssai>();
    auto LMajAnnulations = std::make_unique<TCompteurParConnexionEssai>();
    Compactage = LCompactage.get();
    MajAnnulations = LMajAnnulations.get();
    CreerNonCompte<TCompteursVerrouillagesNebrix>(&*Base, std::move(LCompactage),
                                                  std::move(LMajAnnulations));
    // The defaults a course record takes from its tables.
    const TypeCours v = Base.CoursValide();
    Base->XiModalite()->SetNumeroModaliteCG(v.NumeroModalite);
    Base->XiPonderation()->SetNumeroPonderationParDefaut(v.NumeroPonderation);
    GetInvocateurAvantSuppressionSubstitutPar(*Base->GestionnaireInvocateurs())
        ->Abonner(PtrMethode<&TBaseSubstitutsEssai::AvantSuppression>(this));
  }
  ~TBaseSubstitutsEssai() {
    GetInvocateurAvantSuppressionSubstitutPar(*Base->GestionnaireInvocateurs())
        ->Desabonner(PtrMethode<&TBaseSubstitutsEssai::AvantSuppression>(this));
  }

  void AvantSuppression(uint32_t ASubstitut, uint32_t APar) {
    Journal.Noter("AvantSuppression " + std::to_string(ASubstitut) + " par " +
                  std::to_string(APar));
  }

  // A placed substitute (place 2) of that status over weeks AP to AD,
  // replacing ANormal over them when not 0.
  uint32_t Substitut(int32_t AP, int32_t AD, uint32_t ANormal = 0,
                     TypeStatutCours AStatut = TypeStatutCours::EnseignementRemplacement) {
    const uint32_t s = Cours(AStatut, AP, AD, AP, AD);
    if (ANormal) RelationSubstitut(ANormal, s, SemainesDe(AP, AD));
    return s;
  }
  // An unplaced substitute over weeks AP to AD (its place: none).
  uint32_t NonPlace(int32_t AP, int32_t AD) {
    TypeCours c =
        Modele(TypeStatutCours::EnseignementRemplacement, TypeParenteCours::CoursSimple, AP, AD);
    c.Place = PlacesParSemaine();
    c.Etat = TypeEtatCours::APoser;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.NumeroAlternance = Base->RequetesAlternance()->AlternanceDuCours(c);
    return Creer(c);
  }
  uint32_t Professeur() {
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"P" + IntVersTexte(++FNoms);
    return FRefs.Creer(Base->XiProfesseur(), p);
  }
  // A relation of ACours to a resource of that kind over the course's weeks.
  uint32_t Ressource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                     uint32_t AMatiere = 0) {
    const TypeCours c = Lire(ACours);
    TypeRelationCoursRessource r;
    Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroMatiere = AMatiere ? AMatiere : c.NumeroMatiere;
    r.NumeroAlternance = c.NumeroAlternance;
    r.DomaineRelation = c.DomaineCours.EstVide() ? c.DomainePotentiel : c.DomaineCours;
    return Base->XiRelationCoursRessource()->CreerArticle(r);
  }
  uint32_t PrecisionSuppression(uint32_t ACours, uint32_t APour) {
    if (!APour) APour = Professeur();
    TypePrecisionDroit p;
    Base->XiPrecisionDroit()->ValeursParDefaut(p);
    p.Genre = GPD_SuppressionCours;
    p.Pour.Genre = GPDP_Professeur;
    p.Pour.NumeroPour = APour;
    p.Sur.Genre = GPDS_Cours;
    p.Sur.NumeroSur = ACours;
    return Base->XiPrecisionDroit()->CreerArticle(p);
  }
  void Verrouiller(const TypeDomaine& ADomaine) {
    Base->ParametresConfiguration()->SetDomaineVerrouSemaines(ADomaine);
  }
  uint32_t PlacesParSemaine() const { return Base->ParametresGrille()->GetPlacesParSemaine(); }
  bool Existe(uint32_t ACours) const { return Base->XiCours()->ArticleExiste(ACours); }
  TypeDomaine DomaineRelation(uint32_t ANormal, uint32_t ASubstitut) {
    return Base->XiRelationCoursSubstitut()->DomaineSubstitution(ANormal, ASubstitut);
  }
  int32_t NbSubstituts() {
    std::vector<uint32_t> l;
    Base->XiCours()->ListerCoursDeStatuts(
        TypeStatutsCours{
            TypeStatutCours::EnseignementRemplacement, TypeStatutCours::EnseignementAnnule,
            TypeStatutCours::EnseignementPermanence, TypeStatutCours::EnseignementHistorique},
        l);
    return int32_t(l.size());
  }
  bool Appele(const std::string& AAppel) const {
    return std::find(Journal.Appels.begin(), Journal.Appels.end(), AAppel) != Journal.Appels.end();
  }

  IPtr<TSubstitutDirectEssai> Direct;
  IPtr<TAPISubstitut> Facade;
  IPtr<TMemoSubstitutEssai> Memo;
  TCompteurParConnexionEssai* Compactage = nullptr;
  TCompteurParConnexionEssai* MajAnnulations = nullptr;
};

}  // namespace tessaron
