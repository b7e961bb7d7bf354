// A school base for the tests of the low-level course writer: the nested
// transactions of BaseServicesRelationsEssai.h, the writer
// (TServiceCoursLocal) and, beside it, recording services for everything
// it cascades to: each call is noted in Appels ("Interface.Methode args"),
// each SupprimerTableau deletes its rows (so that the course can go after
// them), and a method named in Echecs raises after noting itself. The
// timetable-change marks are registered in the locator for the fixture's
// life.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/ServiceInvocable.h"
#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/base/ServicesAssociation.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_CoursGenantSession.h"
#include "school/interfaces/grading/ServiceSco_RelationConseilCoursMaintenu.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/structure/ServiceSco_RelationCoursServiceGEP.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_PrecisionDroit.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_SaisiePrecision.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/settings/TablesScoAdministration.h"
#include "school/model/structure/TableSco_RelationCoursServiceGEP.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/model/timetable/TableSco_RelationViolationCours.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "service/base/NotificationChgtKIV.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

struct TJournalCoursEssai {
  std::vector<std::string> Appels;
  std::set<std::string> Echecs;
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    // The key is the text before the first space, so "Disponibilite.CopierArticle 1 5 6" is
    // matched by "Disponibilite.CopierArticle", while a deletion noted as "Disponibilite 5,6" is
    // matched by "Disponibilite" alone. A note without a space is matched whole. The call is
    // already in Appels when this raises.
    if (Echecs.count(AAppel.substr(0, AAppel.find(' ')))) throw Exception(u"échec demandé");
  }
};

// Joins the numbers with commas and no spaces: 3 and 5 give "3,5". An empty list gives an empty
// string, so a deletion of nothing is still noted, as the name followed by one space.
inline std::string NumerosEssai(std::span<const uint32_t> ANumeros) {
  std::string r;
  for (uint32_t n : ANumeros) r += (r.empty() ? "" : ",") + std::to_string(n);
  return r;
}

// A recording service of one interface over the fixture's base.
class TServiceCoursEssai : public TServiceInvocable {
 public:
  TS_CLASSE(TServiceCoursEssai, TServiceInvocable)
  TServiceCoursEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                     TJournalCoursEssai* AJournal)
      : TServiceInvocable(AListe), B(ABase), J(AJournal) {}
  // Notes "ANom n1,n2" and deletes the rows of ATable.
  IPtr<IResultat> SupprimerLignes(const std::string& ANom, TXiClientServeur_* ATable,
                                  std::span<const uint32_t> ATableau) {
    // Must stay ahead of the loop: if ANom is in Echecs this raises and every row is still there.
    // The rows then go one by one in the order given, and the caller gets a null result.
    J->Noter(ANom + " " + NumerosEssai(ATableau));
    for (uint32_t n : ATableau) ATable->Supprimer(n);
    return nullptr;
  }
  // Neither pointer is owned. The fixture holds both objects and declares them before its
  // services, so that they outlive them.
  TBaseXiSco* B;
  TJournalCoursEssai* J;
};

// The services whose only call is SupprimerTableau, over their table.
#define TS_SUPPRESSION_COURS_ESSAI(Nom, Table)                                           \
  class T##Nom##Essai : public TServiceCoursEssai, public TNonApplicable_IService##Nom { \
   public:                                                                               \
    TS_CLASSE(T##Nom##Essai, TServiceCoursEssai)                                         \
    TS_INTERFACES(IService##Nom)                                                         \
    using TServiceCoursEssai::TServiceCoursEssai;                                        \
    IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,                        \
                                     const TypeOptionOperationTableau&) override {       \
      return SupprimerLignes(#Nom, B->Xi##Table(), t);                                   \
    }                                                                                    \
                                                                                         \
   protected:                                                                            \
    void DeclarerProxies() override {                                                    \
      RecenserProxy(CreerProxyServiceAssociation(IService##Nom::IID, nullptr));          \
    }                                                                                    \
  };
// The first argument gives the class name, the interface and the journal key; the second picks the
// table accessor of the base. This line makes TRelationCoursServiceGEPEssai, whose deletion of
// rows 4 and 5 is noted as "RelationCoursServiceGEP 4,5".
TS_SUPPRESSION_COURS_ESSAI(RelationCoursServiceGEP, RelationCoursServiceGEP)
TS_SUPPRESSION_COURS_ESSAI(CoursGenantSession, CoursGenantSession)
TS_SUPPRESSION_COURS_ESSAI(PrecisionDroit, PrecisionDroit)
#undef TS_SUPPRESSION_COURS_ESSAI

// The services a duplicate copies through: each copy noted, and made.
class TDisponibiliteEssai : public TServiceCoursEssai, public TNonApplicable_IServiceDisponibilite {
 public:
  TS_CLASSE(TDisponibiliteEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceDisponibilite)
  using TServiceCoursEssai::TServiceCoursEssai;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return SupprimerLignes("Disponibilite", B->XiDisponibilite(), t);
  }
  // Leaves only a note with the kind as a number, the source and the destination. No row is
  // written, so a test must look at the journal and not at the table for this copy.
  IPtr<IResultat> CopierArticle(const TypeGenreArticleDispo& AGenre, uint32_t ASource,
                                uint32_t ADestination, const TypeOptionOperationTableau&) override {
    J->Noter("Disponibilite.CopierArticle " + std::to_string(int(AGenre)) + " " +
             std::to_string(ASource) + " " + std::to_string(ADestination));
    return nullptr;
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceDisponibilite::IID, nullptr));
  }
};

class TRelationFamilleEssai : public TServiceCoursEssai,
                              public TNonApplicable_IServiceRelationFamille {
 public:
  TS_CLASSE(TRelationFamilleEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceRelationFamille)
  using TServiceCoursEssai::TServiceCoursEssai;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return SupprimerLignes("RelationFamille", B->XiRelationFamille(), t);
  }
  // The brackets keep an empty last list visible: kind 2, element 5, new families 8 and 9 and
  // nothing to leave are noted as "2 5 8,9 []" after the method name. The families themselves are
  // not changed.
  IPtr<IResultat> MettreAJourSousFamillesElements(const TypeGenreFamille& AGenre,
                                                  std::span<const uint32_t> AElements,
                                                  std::span<const uint32_t> ANouvelles,
                                                  std::span<const uint32_t> AALaisser,
                                                  const TypeOptionOperationTableau&) override {
    J->Noter("RelationFamille.MettreAJourSousFamillesElements " + std::to_string(int(AGenre)) +
             " " + NumerosEssai(AElements) + " " + NumerosEssai(ANouvelles) + " [" +
             NumerosEssai(AALaisser) + "]");
    return nullptr;
  }
  // Only noted, like the availability copy: the destination gets no family rows.
  IPtr<IResultat> CopierArticles(const TypeGenreFamille& AGenre, uint32_t ASource,
                                 uint32_t ADestination,
                                 const TypeOptionOperationTableau&) override {
    J->Noter("RelationFamille.CopierArticles " + std::to_string(int(AGenre)) + " " +
             std::to_string(ASource) + " " + std::to_string(ADestination));
    return nullptr;
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceRelationFamille::IID, nullptr));
  }
};

class TSaisiePrecisionEssai : public TServiceCoursEssai,
                              public TNonApplicable_IServiceSaisiePrecision {
 public:
  TS_CLASSE(TSaisiePrecisionEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceSaisiePrecision)
  using TServiceCoursEssai::TServiceCoursEssai;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return SupprimerLignes("SaisiePrecision", B->XiSaisiePrecision(), t);
  }
  // Unlike the two copies above, this one really creates the row, from the caller's model, and
  // hands back its number. The note carries the resource relation the row belongs to, not the new
  // number. If the note raises, ANumeroCree is left as the caller set it.
  void CreerSurModele(TypeSaisiePrecision& ASaisie, uint32_t& ANumeroCree) override {
    J->Noter("SaisiePrecision.CreerSurModele " +
             std::to_string(ASaisie.NumeroRelationCoursRessource));
    ANumeroCree = B->XiSaisiePrecision()->CreerArticle(ASaisie);
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceSaisiePrecision::IID, nullptr));
  }
};

// The course facade: only the switch of the violations, which the engine
// answers by dropping every violation relation.
class TFacadeCoursEssai : public TServiceCoursEssai, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TFacadeCoursEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceCours)
  using TServiceCoursEssai::TServiceCoursEssai;
  // The value of AAction goes into the note but does not change the effect: the violation
  // relations are deleted for any action.
  void ActiverViolations(const TypeOptionViolation& AAction) override {
    J->Noter("Cours.ActiverViolations " + std::to_string(int(AAction)));
    TXiRelationViolationCours* t = B->XiRelationViolationCours();
    for (uint32_t n : t->GetNumerosArticles()) t->Supprimer(n);
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceCours::IID, nullptr));
  }
};

class TAnnulationsEssai : public TServiceCoursEssai,
                          public TNonApplicable_IServiceAnnulationCoursDirect {
 public:
  TS_CLASSE(TAnnulationsEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceAnnulationCoursDirect)
  using TServiceCoursEssai::TServiceCoursEssai;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return SupprimerLignes("AnnulationCoursDirect", B->XiAnnulationCours(), t);
  }
  // Noted under its own key, so a test can make the change of weeks fail while deletions, noted as
  // "AnnulationCoursDirect", still work.
  IPtr<IResultat> ModifierDomaineTableau(std::span<const uint32_t> t, const TypeDomaine& AEnleve,
                                         const TypeDomaine& AAjoute,
                                         const TypeOptionOperationTableau&) override {
    J->Noter("AnnulationCoursDirect.ModifierDomaineTableau " + NumerosEssai(t) + " -" +
             VersUtf8(AEnleve.ToString()) + " +" + VersUtf8(AAjoute.ToString()));
    for (uint32_t n : t) {
      // The whole row is read before it is written back, so its other fields are kept.
      TypeAnnulationCours a;
      B->XiAnnulationCours()->LireExistant(n, a);
      // Removal comes before addition, so a week in both sets ends up present. Weeks 1 to 10, less
      // 1 to 3, plus 12, give 4 to 10 and 12. A row left with no week is kept, not deleted.
      a.DomaineAnnulation = (a.DomaineAnnulation - AEnleve) + AAjoute;
      B->XiAnnulationCours()->Modifier(n, a);
    }
    return nullptr;
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceAnnulationCoursDirect::IID, nullptr));
  }
};

class TCahiersEssai : public TServiceCoursEssai, public TNonApplicable_IServiceCahierDeTexte {
 public:
  TS_CLASSE(TCahiersEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceCahierDeTexte)
  using TServiceCoursEssai::TServiceCoursEssai;
  // The flag changes the journal key, not the work: the same rows go either way and no file is
  // touched. A failure asked for on "CahierDeTexte" therefore does not strike a call that also
  // wants the files removed.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t, bool AFichiers,
                                   const TypeOptionOperationTableau&) override {
    return SupprimerLignes(AFichiers ? "CahierDeTexte+fichiers" : "CahierDeTexte",
                           B->XiCahierDeTexte(), t);
  }
  void DetacherCDTsDuCours(uint32_t c, const TypeDomaine& d,
                           std::vector<uint32_t>& ACdts) override {
    J->Noter("CahierDeTexte.Detacher " + std::to_string(c) + " " + VersUtf8(d.ToString()));
    // Fixed numbers that need not exist in the table. They replace whatever the caller's list
    // held, and a test can then look for 70 and 71 in the Rattacher notes to see that the caller
    // passed on what it was given.
    ACdts = {70, 71};
  }
  // The last word, " maj", is present only when AMaj is true. No row is linked to the course.
  void RattacherAuCours(uint32_t ACdt, uint32_t c, bool AMaj) override {
    J->Noter("CahierDeTexte.Rattacher " + std::to_string(ACdt) + " " + std::to_string(c) +
             (AMaj ? " maj" : ""));
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceCahierDeTexte::IID, nullptr));
  }
};

// One object answers for three interfaces, so their calls fall into the journal in the order in
// which they were made, under the prefixes "CoursHistorique.", "MemoCours." and the bare word
// "Marquer".
class THistoriqueEssai : public TServiceCoursEssai,
                         public TNonApplicable_IServiceCoursHistorique,
                         public TNonApplicable_IServiceMemoCours,
                         public TNonApplicable_IServiceModificationRessource {
 public:
  TS_CLASSE(THistoriqueEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceCoursHistorique, IServiceMemoCours, IServiceModificationRessource)
  using TServiceCoursEssai::TServiceCoursEssai;
  // Only these two options show in the note, in this fixed order whatever order the caller set
  // them in. The empty result tells the caller that no history course was made.
  std::vector<uint32_t> Historiser(uint32_t c, const TypeDomaine& d,
                                   const TypeOptionsHistorisation& o) override {
    J->Noter("CoursHistorique.Historiser " + std::to_string(c) + " " + VersUtf8(d.ToString()) +
             (o.Contient(cHistoMemeSiNonPlace) ? " MemeSiNonPlace" : "") +
             (o.Contient(cHistoAvecOubli) ? " AvecOubli" : ""));
    return {};
  }
  // The label comes last because it may contain spaces; the fields before it can still be told
  // apart.
  void Affecter(uint32_t c, const TypeDomaine& d, const UString& ALibelle) override {
    J->Noter("MemoCours.Affecter " + std::to_string(c) + " " + VersUtf8(d.ToString()) + " " +
             VersUtf8(ALibelle));
  }
  // Noted under a much shorter name than the method's: use "MemoCours.Transferer" in Echecs. The
  // source course and its weeks come first, then the target and its weeks.
  void TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
      uint32_t s, const TypeDomaine& ds, uint32_t c, const TypeDomaine& dc) override {
    J->Noter("MemoCours.Transferer " + std::to_string(s) + " " + VersUtf8(ds.ToString()) + " " +
             std::to_string(c) + " " + VersUtf8(dc.ToString()));
  }
  void MarquerModifieeALaDateRessourcesDeCours(uint32_t c, const TypeGenresModificationRessource& g,
                                               const TypeDomaine& d) override {
    // Gives "Kiv", "KivActualise" or "Kiv+KivActualise". With neither kind the word is empty and
    // the note has two spaces in a row before the weeks.
    std::string k;
    if (g.Contient(gmrKiv)) k += "Kiv";
    if (g.Contient(gmrKivActualise)) k += k.empty() ? "KivActualise" : "+KivActualise";
    J->Noter("Marquer " + std::to_string(c) + " " + k + " " + VersUtf8(d.ToString()));
  }

 protected:
  void DeclarerProxies() override {
    // Each interface needs its own proxy; one left out of this list would not be declared for this
    // object.
    for (const TGUID& g :
         {IServiceCoursHistorique::IID, IServiceMemoCours::IID, IServiceModificationRessource::IID})
      RecenserProxy(CreerProxyServiceAssociation(g, nullptr));
  }
};

// The real label, substitution and council services, noting their calls.
class TEtiquettesNoteesEssai : public essai::TEtiquettesEnveloppeEssai {
 public:
  TS_CLASSE(TEtiquettesNoteesEssai, essai::TEtiquettesEnveloppeEssai)
  TEtiquettesNoteesEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                         TJournalCoursEssai* AJournal)
      : TEtiquettesEnveloppeEssai(AListe, ABase), J(AJournal) {}
  // The note comes before the inherited deletion, so a failure asked for on
  // "RelationCoursEtiquette" keeps the rows. The result is the one the inherited service returns.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau& o) override {
    J->Noter("RelationCoursEtiquette " + NumerosEssai(t));
    return TEtiquettesEnveloppeEssai::SupprimerTableau(t, o);
  }
  // Held here because this class derives from the label envelope and not from TServiceCoursEssai,
  // which would have brought its own journal pointer. The two classes below do the same.
  TJournalCoursEssai* J;
};
class TSubstitutsNotesEssai : public essai::TSubstitutsEnveloppeEssai {
 public:
  TS_CLASSE(TSubstitutsNotesEssai, essai::TSubstitutsEnveloppeEssai)
  TSubstitutsNotesEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                        TJournalCoursEssai* AJournal)
      : TSubstitutsEnveloppeEssai(AListe, ABase), J(AJournal) {}
  // Takes one row at a time, so deleting three substitutions through it leaves three notes, each
  // with a single number.
  void Supprimer(uint32_t n) override {
    J->Noter("RelationCoursSubstitut.Supprimer " + std::to_string(n));
    TSubstitutsEnveloppeEssai::Supprimer(n);
  }
  TJournalCoursEssai* J;
};
class TConseilsNotesEssai : public essai::TConseilsEnveloppeEssai {
 public:
  TS_CLASSE(TConseilsNotesEssai, essai::TConseilsEnveloppeEssai)
  TConseilsNotesEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                      TJournalCoursEssai* AJournal)
      : TConseilsEnveloppeEssai(AListe, ABase), J(AJournal) {}
  // Same order as for the labels: noted under "RelationConseilCoursMaintenu", then passed on with
  // the caller's options.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau& o) override {
    J->Noter("RelationConseilCoursMaintenu " + NumerosEssai(t));
    return TConseilsEnveloppeEssai::SupprimerTableau(t, o);
  }
  TJournalCoursEssai* J;
};

// The timetable-change marker: counts the marks of each kind.
class TMarquesEssai : public TObjetInterfacable, public virtual INotificationChgtKIV {
 public:
  TS_CLASSE(TMarquesEssai, TObjetInterfacable)
  TS_INTERFACES(INotificationChgtKIV)
  TMarquesEssai() : TObjetInterfacable(true) {}
  // The index is a uint8_t, so it runs from 0 to 255 and cannot leave the 256 counters.
  void MarquerChangement(uint8_t AChangement) override { ++Nombre[AChangement]; }
  // Both queries answer false even after a mark, so code that asks first before marking again will
  // mark each time, and the counts show it.
  bool EstChangementMarque(uint8_t, uint8_t) override { return false; }
  bool EstChangementMarquePourUnConsommateur(uint8_t) override { return false; }
  // Does nothing, so the counters only grow during the life of the fixture. A test interested in
  // one step should compare the count before and after it.
  void EffacerMarques(uint8_t) override {}
  int32_t Nombre[256] = {};
};

class TBaseCoursLocalEssai {
 public:
  TBaseCoursLocalEssai() {
    TParametresAnnee* a = Base->ParametresAnnee();
    a->SetPremiereDate(EncoderDate(2025, 9, 1));
    // The last day is 7 x 40 - 1 = 279 days after the first. With both ends counted, the year has
    // 280 days, exactly 40 weeks, which matches the default range 1 to 40 in Modele.
    a->SetDerniereDate(EncoderDate(2025, 9, 1) + (7.0 * 40 - 1));
    TSetupBaseXi::SetBaseTrans(&*Base, Transactions.get());
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    Ecrivain = Nouveau<TServiceCoursLocal>(&Proxies, nullptr, &*Base);
    Etiquettes = Nouveau<TEtiquettesNoteesEssai>(&Proxies, &*Base, &Journal);
    Substituts = Nouveau<TSubstitutsNotesEssai>(&Proxies, &*Base, &Journal);
    Conseils = Nouveau<TConseilsNotesEssai>(&Proxies, &*Base, &Journal);
    Cascade = {Nouveau<TRelationCoursServiceGEPEssai>(&Proxies, &*Base, &Journal),
               Nouveau<TCoursGenantSessionEssai>(&Proxies, &*Base, &Journal),
               Nouveau<TDisponibiliteEssai>(&Proxies, &*Base, &Journal),
               Nouveau<TRelationFamilleEssai>(&Proxies, &*Base, &Journal),
               Nouveau<TPrecisionDroitEssai>(&Proxies, &*Base, &Journal),
               Nouveau<TSaisiePrecisionEssai>(&Proxies, &*Base, &Journal),
               Nouveau<TFacadeCoursEssai>(&Proxies, &*Base, &Journal),
               Nouveau<TAnnulationsEssai>(&Proxies, &*Base, &Journal),
               Nouveau<TCahiersEssai>(&Proxies, &*Base, &Journal),
               Nouveau<THistoriqueEssai>(&Proxies, &*Base, &Journal)};
    Inscriptions.Ajouter(INotificationChgtKIV::IID, Marques);
  }
  ~TBaseCoursLocalEssai() {
    // The base is declared before the proxies and the transactions and so outlives them; its
    // pointers are cleared here to keep it from using them while it is destroyed. The proxies are
    // emptied while the services held by this class still exist, since members are destroyed only
    // after this body.
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
    Proxies.Vider();
  }
  // A copy would leave the base and the services of one fixture pointing at the members of
  // another.
  TBaseCoursLocalEssai(const TBaseCoursLocalEssai&) = delete;
  TBaseCoursLocalEssai& operator=(const TBaseCoursLocalEssai&) = delete;

  // A valid course of that status and parentage over weeks AP to AD.
  TypeCours Modele(TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                   TypeParenteCours AParente = TypeParenteCours::CoursSimple, int32_t AP = 1,
                   int32_t AD = 40) {
    // Starts from a course the test base considers valid, then overrides five fields. The actual
    // and the potential weeks are the same set; a test that needs them to differ changes the
    // result before passing it to Creer. Nothing is stored yet.
    TypeCours c = Base.CoursValide();
    c.StatutCours = AStatut;
    c.Parente = AParente;
    c.Duree = 2;
    c.DomaineCours = SemainesDe(AP, AD);
    c.DomainePotentiel = SemainesDe(AP, AD);
    return c;
  }
  // Created through the writer.
  uint32_t Creer(TypeCours c) { return Ecrivain->DoCreerCours(c); }
  // Returns a fresh copy read from the base, so changing it has no effect until it is written
  // back, and a copy taken before a call can be compared with one taken after.
  TypeCours Lire(uint32_t ACours) {
    TypeCours c;
    Base->XiCours()->LireExistant(ACours, c);
    return c;
  }

  // Pins today to a fixed day so that results do not depend on when the tests run. That day lies
  // before the first day of the school year set in the constructor, so no school week is past.
  // Declared first, it is in place before the base is built.
  TSourceAujourdhuiModele Aujourdhui{[] { return EncoderDate(2025, 3, 10); }};
  TBaseScoEssai Base;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(&*Base);
  TListeProxiesServicesInvocables Proxies;
  // The recording services keep its address, so it must stay declared above them in order to be
  // destroyed after them.
  TJournalCoursEssai Journal;
  IPtr<TServiceCoursLocal> Ecrivain;
  IPtr<TEtiquettesNoteesEssai> Etiquettes;
  IPtr<TSubstitutsNotesEssai> Substituts;
  IPtr<TConseilsNotesEssai> Conseils;
  std::vector<IPtr<TServiceCoursEssai>> Cascade;
  IPtr<TMarquesEssai> Marques = Nouveau<TMarquesEssai>();
  // Declared last and so destroyed first: the registration ends while Marques still exists.
  TInscriptionExtensions Inscriptions;
};

}  // namespace tessaron
