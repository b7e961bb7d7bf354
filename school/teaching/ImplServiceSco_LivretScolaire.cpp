// The report book of a base (IServiceLivretScolaire). The load of
// "Livrets.xml" maps each course of study of the file (by its short label)
// onto the base's, finds or creates each teaching's meta-subject (a
// tolerant then an exact label search, cached for the load), creates the
// teachings and items that are missing, and ignores the refusals of those
// two creations only: a teaching found keeps its kind and rank, an item
// whose rank is taken stays as it is, so a second load creates nothing. A
// missing file does nothing; one that does not read changes nothing and is
// journalled with its fault. The other teachings: each course of study with
// a report book gets the not-designated meta-subject in EnsAutres, and the
// two ST2S courses two more.
#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_EnseignementLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_ItemLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_LivretScolaire.h"
#include "school/interfaces/structure/ServiceSco_MetaMatiere.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/teaching/LivretsXml.h"

namespace tessaron {

TS_RESOURCESTRING(RS_LivretsNonCharge, u"Livrets scolaires non chargés (%s) : %s");
TS_RESOURCESTRING(RS_LivretAccompagnementPersonnalise, u"ACCOMPAGNEMENT PERSONNALISÉ");
TS_RESOURCESTRING(RS_LivretVieDeClasse, u"VIE DE CLASSE");

namespace service_livret {

void Journaliser(const UString& ATexte) {
  if (auto j = GetAdminJournalEvenement()) {
    j->AjouterEvenement(u"TRACE", 2, ATexte);
    return;
  }
  SignalerAnomalie(ATexte);
}

// The meta-subjects of labels, searched once per load.
class TMetaMatieresDuChargement {
 public:
  explicit TMetaMatieresDuChargement(TBaseXiSco* ABase) : B(ABase) {}
  uint32_t Trouver(const UString& ALibelle) {
    if (const auto i = FVues.find(ALibelle); i != FVues.end()) return i->second;
    TXiMetaMatiere* t = B->XiMetaMatiere();
    uint32_t n = t->ChercherMetaMatiere(ALibelle, true);
    if (n == 0) n = t->ChercherMetaMatiere(ALibelle, false);
    if (n == 0) ServiceRequis<IServiceMetaMatiere>(B)->Creer(ALibelle, ALibelle, 0, n);
    FVues[ALibelle] = n;
    return n;
  }

 private:
  TBaseXiSco* B;
  std::map<UString, uint32_t> FVues;
};

// The first course of study of the table whose short label is ALibelle.
uint32_t FiliereDeLibelle(TBaseXiSco* B, const UString& ALibelle) {
  TXiFiliere* t = B->XiFiliere();
  for (uint32_t n : t->GetNumerosArticles())
    if (t->Article(n).LibelleCourt == ALibelle) return n;
  return 0;
}

// A creation whose refusal the load ignores; 0 when refused.
template <class F>
uint32_t CreerOuIgnorer(F ACreer) {
  uint32_t n = 0;
  try {
    ACreer(n);
  } catch (const Exception&) {
    n = 0;
  }
  return n;
}

class TMethodesLivret : public TObjetInterfacable, public TNonApplicable_IServiceLivretScolaire {
 public:
  TS_CLASSE(TMethodesLivret, TObjetInterfacable)
  TS_INTERFACES(IServiceLivretScolaire)
  explicit TMethodesLivret(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void SynchroniserBaseDepuisXml() override;
  void AjouterAutresEnseignements() override;

 private:
  std::optional<std::vector<TFiliereLivretXml>> LireLeFichier();
  void ChargerFiliere(const TFiliereLivretXml& AFiliere, TMetaMatieresDuChargement& AMetas);
  void AjouterLesEnseignementsST2S(uint32_t AFiliere, TMetaMatieresDuChargement& AMetas);

  TBaseXiSco* B;
};

std::optional<std::vector<TFiliereLivretXml>> TMethodesLivret::LireLeFichier() {
  const UString LFichier = FichierLivrets();
  try {
    return ChargerLivrets(LFichier);
  } catch (const Exception& e) {
    Journaliser(Format(RS_LivretsNonCharge, {LFichier, e.Message()}));
    return std::nullopt;
  }
}

void TMethodesLivret::ChargerFiliere(const TFiliereLivretXml& AFiliere,
                                     TMetaMatieresDuChargement& AMetas) {
  const uint32_t F = FiliereDeLibelle(B, AFiliere.Nom);
  IPtr<IServiceEnseignementLivretScolaire> se =
      ServiceRequis<IServiceEnseignementLivretScolaire>(B);
  IPtr<IServiceItemLivretScolaire> si = ServiceRequis<IServiceItemLivretScolaire>(B);
  for (const TGenreLivretXml& g : AFiliere.Genres)
    for (const TEnseignementLivretXml& e : g.Enseignements) {
      const uint32_t M = AMetas.Trouver(e.MetaMatiere);
      uint32_t T = B->XiEnseignementLivretScolaire()->ChercherEnseignement(F, M, g.Genre);
      if (T == 0) T = CreerOuIgnorer([&](uint32_t& n) { se->Creer(F, M, g.Genre, e.Rang, n); });
      if (T == 0) continue;
      for (const TItemLivretXml& i : e.Items)
        CreerOuIgnorer([&](uint32_t& n) { si->Creer(T, i.Rang, i.Libelle, n); });
    }
}

void TMethodesLivret::SynchroniserBaseDepuisXml() {
  const std::optional<std::vector<TFiliereLivretXml>> LLivrets = LireLeFichier();
  if (!LLivrets) return;
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  TMetaMatieresDuChargement LMetas(B);
  for (const TFiliereLivretXml& f : *LLivrets) ChargerFiliere(f, LMetas);
  LPortee.Valider();
}

void TMethodesLivret::AjouterLesEnseignementsST2S(uint32_t AFiliere,
                                                  TMetaMatieresDuChargement& AMetas) {
  const TypeFiliere* f = B->XiFiliere()->TrouverArticle(AFiliere);
  if (!f ||
      (f->OrigineCreation != OCF_Pre_Lycee_1ereST2S && f->OrigineCreation != OCF_Pre_Lycee_TerST2S))
    return;
  IPtr<IServiceEnseignementLivretScolaire> se =
      ServiceRequis<IServiceEnseignementLivretScolaire>(B);
  const std::pair<UString, int32_t> LAutres[] = {{Charger(RS_LivretAccompagnementPersonnalise), 2},
                                                 {Charger(RS_LivretVieDeClasse), 3}};
  for (const auto& a : LAutres) {
    const uint32_t M = AMetas.Trouver(a.first);
    if (B->XiEnseignementLivretScolaire()->ChercherEnseignement(AFiliere, M, EnsAutres) != 0)
      continue;
    CreerOuIgnorer([&](uint32_t& n) { se->Creer(AFiliere, M, EnsAutres, a.second, n); });
  }
}

void TMethodesLivret::AjouterAutresEnseignements() {
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  uint32_t M0 = 0;
  ServiceRequis<IServiceMetaMatiere>(B)->ChercherOuCreerNonDesignee(M0);
  TXiEnseignementLivretScolaire* t = B->XiEnseignementLivretScolaire();
  IPtr<IServiceEnseignementLivretScolaire> se =
      ServiceRequis<IServiceEnseignementLivretScolaire>(B);
  TMetaMatieresDuChargement LMetas(B);
  for (uint32_t F : t->ListerFilieres()) {
    if (t->ListerEnseignementsDeLaFiliereEtDuGenre(F, EnsAutres).empty()) {
      uint32_t n = 0;
      se->Creer(F, M0, EnsAutres, 1, n);
    }
    AjouterLesEnseignementsST2S(F, LMetas);
  }
  LPortee.Valider();
}

}  // namespace service_livret

const TDeclarationService& DeclarationServiceLivretScolaire() {
  using namespace service_livret;
  static const TDeclarationService d{
      .Nom = u"TServiceLivretScolaire",
      .Interface = IServiceLivretScolaire::IID,
      .Table = &TableSco<&TBaseXiSco::XiEnseignementLivretScolaire>,
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesLivret>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceLivretScolaire);

}  // namespace tessaron
