// Services of the tests' own for the stored forms of the pupil memberships,
// rooms and sites and for the pupil-group converter: each call is journaled
// ("Service.Operation args"); the calls named in Echecs raise; the creations
// act on the base's tables directly. A bench registers them in the base's
// list of service proxies for its lifetime.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConvertisseurRelationGroupeEleve.h"
#include "school/interfaces/life/ServiceSco_AffectationEleveGroupe.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/structure/ServiceSco_GestionFrequences.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/interfaces/structure/ServiceSco_RelationPartiesDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Salle.h"
#include "school/interfaces/structure/ServiceSco_SequenceHoraire.h"
#include "school/interfaces/structure/ServiceSco_Site.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_SequenceHoraire.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron::essai {

struct TJournalRES {
  std::vector<std::string> Appels;
  std::set<std::string> Echecs;
  // Called after each journaled call (tests that change the base then).
  std::function<void(const std::string&)> Apres;
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Apres) Apres(AAppel);
    for (const std::string& e : Echecs)
      if (AAppel.rfind(e, 0) == 0) throw Exception(u"refusé : " + DepuisUtf8(AAppel));
  }
  // The calls whose text starts with APrefixe, in order.
  std::vector<std::string> Filtrer(const std::string& APrefixe) const {
    std::vector<std::string> r;
    for (const std::string& a : Appels)
      if (a.rfind(APrefixe, 0) == 0) r.push_back(a);
    return r;
  }
};

inline std::string NRES(uint64_t n) {
  return std::to_string(n);
}

// Creates ARecord in ATable under the next Ident, without the checks of a
// user's creation.
template <class T>
uint32_t CreerRES(TXiClientServeur<T>* ATable, T& ARecord) {
  ARecord.Ident = ATable->DernierIdent() + 1;
  ATable->SetDernierIdent(ARecord.Ident);
  return ATable->DoCreer(&ARecord);
}

class TServiceRES : public TObjetInterfacable {
 public:
  TS_CLASSE(TServiceRES, TObjetInterfacable)
  TServiceRES(TBaseXiSco* ABase, TJournalRES* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}

 protected:
  TBaseXiSco* B;
  TJournalRES* J;
};

class TServiceSalleRES : public TServiceRES, public virtual TNonApplicable_IServiceSalle {
 public:
  TS_CLASSE(TServiceSalleRES, TServiceRES)
  TS_INTERFACES(IServiceSalle)
  using TServiceRES::TServiceRES;
  void Creer(const UString& ANom, uint32_t& ANumeroCree) override {
    J->Noter("Salle.Creer " + VersUtf8(ANom));
    TypeSalle s;
    B->XiSalle()->ValeursParDefaut(s);
    s.Nom = ANom;
    ANumeroCree = CreerRES(B->XiSalle(), s);
  }
};

class TServiceSiteRES : public TServiceRES, public virtual TNonApplicable_IServiceSite {
 public:
  TS_CLASSE(TServiceSiteRES, TServiceRES)
  TS_INTERFACES(IServiceSite)
  using TServiceRES::TServiceRES;
  void CreerSurModele(TypeSite& ASite, uint32_t& ANumeroCree) override {
    J->Noter("Site.CreerSurModele " + VersUtf8(ASite.Nom));
    ANumeroCree = CreerRES(B->XiSite(), ASite);
  }
};

class TServiceSequenceHoraireRES : public TServiceRES,
                                   public TNonApplicable_IServiceSequenceHoraire {
 public:
  TS_CLASSE(TServiceSequenceHoraireRES, TServiceRES)
  TS_INTERFACES(IServiceSequenceHoraire)
  using TServiceRES::TServiceRES;
  void RemplirSequencesParDefaut() override {
    J->Noter("SequenceHoraire.Remplir");
    for (uint32_t i = 1; i <= 3; ++i) {
      TypeSequenceHoraire s;
      B->XiSequenceHoraire()->ValeursParDefaut(s);
      s.Sequence = i;
      s.Code = u"S" + DepuisUtf8(NRES(i));
      CreerRES(B->XiSequenceHoraire(), s);
    }
  }
};

class TServiceSubstitutRES : public TServiceRES, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TServiceSubstitutRES, TServiceRES)
  TS_INTERFACES(IServiceSubstitut)
  using TServiceRES::TServiceRES;
  void VerrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Deverrouiller"); }
  void AnnulerCours(uint32_t ACours, const TypeDomaine& ADomaine,
                    const TypeCauseAnnulationCours& ACause, uint32_t ANumeroCause,
                    const TypeOptionsAnnulationCours& AOptions) override {
    J->Noter("Substitut.AnnulerCours " + NRES(ACours) + " " + VersUtf8(ADomaine.ToString()) +
             " cause " + NRES(ACause) + " " + NRES(ANumeroCause) + " " + NRES(AOptions.Octets()[0]));
  }
  IPtr<IResultat> AnnulerOuSupprimer(std::span<const uint32_t> ACours, const TypeDomaine& ADomaine,
                                     const TypeCauseAnnulationCours& ACause, uint32_t,
                                     const TypeOptionOperationTableau& AOption) override {
    std::string s = "Substitut.AnnulerOuSupprimer";
    for (uint32_t c : ACours) s += " " + NRES(c);
    J->Noter(s + " " + VersUtf8(ADomaine.ToString()) + " cause " + NRES(ACause) + " option " +
             NRES(AOption));
    return nullptr;
  }
};

class TServiceConfigurationRES : public TServiceRES,
                                 public virtual TNonApplicable_IServiceParametresConfiguration {
 public:
  TS_CLASSE(TServiceConfigurationRES, TServiceRES)
  TS_INTERFACES(IServiceParametresConfiguration)
  using TServiceRES::TServiceRES;
  void ModifierMiseAJourBrevet(bool) override {}
  void ModifierDomaineVerrouillageSemaines(const TypeDomaineHebdomadaire& s) override {
    const TypeDomaine d(s);
    J->Noter("Configuration.Verrou " + VersUtf8(d.ToString()));
    B->ParametresConfiguration()->SetDomaineVerrouSemaines(d);
  }
  void ModifierTailleMaxDocJointEtablissement(int32_t) override {}
  void ModifierGestionECTS(bool) override {}
};

class TServiceFrequencesRES : public TServiceRES, public virtual TNonApplicable_IServiceGestionFrequences {
 public:
  TS_CLASSE(TServiceFrequencesRES, TServiceRES)
  TS_INTERFACES(IServiceGestionFrequences)
  using TServiceRES::TServiceRES;
  bool Deposes = false;
  void MajDomainesFrequencesApresModifSemainesFeriees(const TypeDomaine& AAnciennes,
                                                      const TypeDomaine&, bool, bool,
                                                      bool& ADeposes) override {
    J->Noter("Frequences.Maj " + VersUtf8(AAnciennes.ToString()));
    ADeposes = Deposes;
  }
};

class TServiceContraintesRES : public TServiceRES, public TNonApplicable_IServiceContrainteMatiereClasse {
 public:
  TS_CLASSE(TServiceContraintesRES, TServiceRES)
  TS_INTERFACES(IServiceContrainteMatiereClasse)
  using TServiceRES::TServiceRES;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> AContraintes, bool ASymetrique,
                                   const TypeOptionOperationTableau& AOption) override {
    std::string s = "Contraintes.Supprimer";
    for (uint32_t c : AContraintes) s += " " + NRES(c);
    J->Noter(s + (ASymetrique ? " sym" : "") + " option " + NRES(AOption));
    return nullptr;
  }
};

class TServiceGroupeRES : public TServiceRES, public TNonApplicable_IServiceGroupe {
 public:
  TS_CLASSE(TServiceGroupeRES, TServiceRES)
  TS_INTERFACES(IServiceGroupe)
  using TServiceRES::TServiceRES;
  void ActualiserGenreNotation(uint32_t AGroupe) override {
    J->Noter("Groupe.ActualiserGenreNotation " + NRES(AGroupe));
  }
};

class TServiceAffectationRES : public TServiceRES, public virtual IServiceAffectationEleveGroupe {
 public:
  TS_CLASSE(TServiceAffectationRES, TServiceRES)
  TS_INTERFACES(IServiceAffectationEleveGroupe)
  using TServiceRES::TServiceRES;
  void AffecterLEleveAuGroupeEntreLesDates(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                                           TDateTime AFin, bool APartiel, bool AParties,
                                           bool ANotes, bool ASubstituts) override {
    J->Noter("Affecter " + NRES(AEleve) + " " + NRES(AGroupe) + " " +
             NRES(static_cast<uint64_t>(ADebut.Valeur)) + "-" +
             NRES(static_cast<uint64_t>(AFin.Valeur)) + " " + (APartiel ? "1" : "0") +
             (AParties ? "1" : "0") + (ANotes ? "1" : "0") + (ASubstituts ? "1" : "0"));
  }
};

// Creates the partitions, parts, links and courses in the base's tables.
class TServicesFairePlaceRES : public TServiceRES,
                               public TNonApplicable_IServicePartition,
                               public TNonApplicable_IServicePartieDeClasse,
                               public TNonApplicable_IServiceRelationPartiesDeClasse,
                               public TNonApplicable_IServiceCoursDirect {
 public:
  TS_CLASSE(TServicesFairePlaceRES, TServiceRES)
  TS_INTERFACES(IServicePartition, IServicePartieDeClasse, IServiceRelationPartiesDeClasse,
                IServiceCoursDirect)
  using TServiceRES::TServiceRES;
  // IServicePartition
  void Creer(const UString& ANom, uint32_t AClasse,
             const TypeGenreGenerationAutomatiquePartie& AGeneration, bool AGAEV,
             uint32_t& ANumeroCree) override {
    J->Noter("Partition.Creer " + VersUtf8(ANom));
    TypePartition p;
    B->XiPartition()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    p.GenerationAutomatique = AGeneration;
    p.Gaev = AGAEV;
    ANumeroCree = CreerRES(B->XiPartition(), p);
  }
  // IServicePartieDeClasse
  void Creer(const UString&, uint32_t, uint32_t, bool, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
  }
  void CreerParGenerationAuto(const UString& ANom, uint32_t AClasse, uint32_t APartition,
                              const TypeGenreGenerationAutomatiquePartie&, uint32_t,
                              uint32_t& ANumeroCree) override {
    J->Noter("Partie.Creer " + VersUtf8(ANom));
    TypePartieDeClasse p;
    B->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    p.NumeroPartition = APartition;
    ANumeroCree = CreerRES(B->XiPartieDeClasse(), p);
  }
  // IServiceRelationPartiesDeClasse
  using TNonApplicable_IServicePartieDeClasse::SupprimerTableau;
  using TNonApplicable_IServicePartition::SupprimerTableau;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>, const TypeOptionOperationTableau&) override {
    J->Noter("Lien.SupprimerTableau");
    return nullptr;
  }
  void Creer(uint32_t APartie1, uint32_t APartie2, bool, bool, uint32_t& ANumeroCree) override {
    J->Noter("Lien.Creer");
    TypeRelationPartiesDeClasse r;
    B->XiRelationPartiesDeClasse()->ValeursParDefaut(r);
    r.NumeroPartie1 = APartie1;
    r.NumeroPartie2 = APartie2;
    ANumeroCree = CreerRES(B->XiRelationPartiesDeClasse(), r);
  }
  // The direct course service's creation: the course, placed nowhere, and
  // its part.
  std::vector<uint32_t> CreerCoursSimples(int32_t, const TypeGenrePeriode&, const TypeDomaine& ADomaine,
                                          int32_t ADuree, uint32_t, std::span<const uint32_t> ARessources,
                                          const TypeGenreRessource& AGenre, uint32_t, bool, uint32_t,
                                          std::span<const uint32_t>) override {
    J->Noter("Cours.CreerSimples");
    TypeCours c = CoursModele;
    c.Duree = static_cast<uint32_t>(ADuree);
    c.DomainePotentiel = ADomaine;
    const uint32_t n = CreerRES(B->XiCours(), c);
    for (uint32_t r : ARessources) {
      TypeRelationCoursRessource rel;
      B->XiRelationCoursRessource()->ValeursParDefaut(rel);
      rel.NumeroCours = n;
      rel.NumeroRessource = r;
      rel.GenreRessource = AGenre;
      CreerRES(B->XiRelationCoursRessource(), rel);
    }
    return {n};
  }
  TypeCours CoursModele;
};

// The analyser: the weeks on which the new courses meet ANormaux.
class TOutilsRES : public TServiceRES,
                   public virtual IOutilsConvertisseurGroupesEleves,
                   public virtual IAnalyseurSuperpositionGroupes {
 public:
  TS_CLASSE(TOutilsRES, TServiceRES)
  TS_INTERFACES(IOutilsConvertisseurGroupesEleves, IAnalyseurSuperpositionGroupes)
  using TServiceRES::TServiceRES;
  void TrouverSuperpositionCours(int32_t AMax, bool, int32_t& ANbErreur, IPtr<IErreur>&,
                                 TDicoDomainesCours& ANormauxAnnuel, TDicoDomainesCours&,
                                 TDicoDomainesCours&, TDicoDomainesCours& ASubstituts,
                                 std::vector<uint32_t>&) override {
    J->Noter("Verificateur.Superpositions " + NRES(static_cast<uint64_t>(AMax)));
    ANbErreur += ErreursSuperposition;
    ANormauxAnnuel = SuperposesAnnuel;
    ASubstituts = SubstitutsASupprimer;
  }
  void VerifierAnnulationsSousFerie(IPtr<IErreur>&) override { J->Noter("Verificateur.Feries"); }
  IPtr<IAnalyseurSuperpositionGroupes> CreerAnalyseur() override {
    J->Noter("Analyseur.Creer");
    return IPtr<IAnalyseurSuperpositionGroupes>(this);
  }
  UString NomEleve(uint32_t AEleve, int32_t) override { return u"E" + DepuisUtf8(NRES(AEleve)); }
  bool ChercherGenants(uint32_t, int32_t, int32_t, int32_t ASemaine) override {
    return SemainesGenees.Contient(ASemaine);
  }
  void GetDetailGenantsSimples(std::vector<uint32_t>& ANormaux,
                               std::vector<uint32_t>& ASubstituts) override {
    ANormaux = Normaux;
    ASubstituts.clear();
  }
  int32_t ErreursSuperposition = 0;
  TDicoDomainesCours SuperposesAnnuel, SubstitutsASupprimer;
  TypeDomaine SemainesGenees;
  std::vector<uint32_t> Normaux;
};

class TProxyRES : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyRES, TProxyServiceInvocable)
  explicit TProxyRES(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The services above registered in ABase's list of proxies while it lives.
class TBancRES {
 public:
  explicit TBancRES(TBaseXiSco* ABase) : FBase(ABase) {
    Salle = Inscrire<IServiceSalle, TServiceSalleRES>();
    Site = Inscrire<IServiceSite, TServiceSiteRES>();
    Inscrire<IServiceSequenceHoraire, TServiceSequenceHoraireRES>();
    Inscrire<IServiceSubstitut, TServiceSubstitutRES>();
    Inscrire<IServiceParametresConfiguration, TServiceConfigurationRES>();
    Frequences = Inscrire<IServiceGestionFrequences, TServiceFrequencesRES>();
    Inscrire<IServiceContrainteMatiereClasse, TServiceContraintesRES>();
    Inscrire<IServiceGroupe, TServiceGroupeRES>();
    Inscrire<IServiceAffectationEleveGroupe, TServiceAffectationRES>();
    FairePlace = Nouveau<TServicesFairePlaceRES>(ABase, &Journal);
    for (const TGUID& g : {IServicePartition::IID, IServicePartieDeClasse::IID,
                           IServiceRelationPartiesDeClasse::IID, IServiceCoursDirect::IID})
      InscrireObjet(g, IPtr<IInterface>(FairePlace));
    Outils = Nouveau<TOutilsRES>(ABase, &Journal);
    InscrireObjet(IOutilsConvertisseurGroupesEleves::IID, IPtr<IInterface>(Outils));
    TSetupBaseXi::SetListeProxies(ABase, &Proxies);
  }
  ~TBancRES() { TSetupBaseXi::SetListeProxies(FBase, nullptr); }
  TBancRES(const TBancRES&) = delete;
  TBancRES& operator=(const TBancRES&) = delete;

  template <class I, class S>
  IPtr<S> Inscrire() {
    IPtr<S> s = Nouveau<S>(FBase, &Journal);
    InscrireObjet(I::IID, IPtr<IInterface>(s));
    return s;
  }
  void InscrireObjet(const TGUID& AGuid, const IPtr<IInterface>& AService) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyRES>(AGuid);
    p->SetService(AService);
    Proxies.AjouterProxy(p);
  }

  TJournalRES Journal;
  TListeProxiesServicesInvocables Proxies;
  IPtr<TServiceSalleRES> Salle;
  IPtr<TServiceSiteRES> Site;
  IPtr<TServiceFrequencesRES> Frequences;
  IPtr<TServicesFairePlaceRES> FairePlace;
  IPtr<TOutilsRES> Outils;

 private:
  TBaseXiSco* FBase;
};

}  // namespace tessaron::essai
