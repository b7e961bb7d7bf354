// The service of the informations of the pupils' medical records: single
// links with their reminder date and confidentiality, the confidentiality
// of every item of a pupil, the creation of a record's items from an array,
// and the edit of a pupil's items by removals then additions, which first
// gives a pupil without a record a new one (empty doctor's name). Under
// OOT_AnnulerSiErreur a failing item undoes the whole edit, the new record
// included; under the other policies the failures are not reported to the
// caller: each goes to the exception journal by the Idents of the pupil, the
// record and the information, never with a medical text.
//
// The items are health data: every operation first asks the request's rights
// object (IDroitDeKIV) whether its user may handle them, and refuses
// ("Droits insuffisants") before anything is written otherwise. The rights
// table has no kind of its own for health: the school nurse and the
// administrators are users-base users of a modifying profile, so the right
// is held by the supervisor and by a logged user who is no teacher, outside
// consultation. Without a rights object (in process, outside a server)
// nothing is refused.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "journal/JournalException.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_DossierMedical.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_RelationDossierInfoMedical.h"
#include "school/model/life/TableSco_DossierMedical.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_InfoMedicale.h"
#include "school/model/life/TableSco_RelationDossierInfoMedical.h"
#include "school/model/people/I_DroitDeKIV.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace relation_dossier_info_medical {

TS_RESOURCESTRING(RS_EchecInfoMedicaleNonRapporte,
                  u"%s non effectué : élève %d, dossier %d, information %d");
TS_RESOURCESTRING(RS_AjoutInfoMedicale, u"Ajout");
TS_RESOURCESTRING(RS_RetraitInfoMedicale, u"Retrait");

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationDossierInfoMedical>;
constexpr auto& Dossiers = TableSco<&TBaseXiSco::XiDossierMedical>;
constexpr auto& Infos = TableSco<&TBaseXiSco::XiInfoMedicale>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;

IPtr<IServiceRelationDossierInfoMedical> Service(TBaseXiSco* B) {
  return ServiceRequis<IServiceRelationDossierInfoMedical>(B);
}

bool ADroitSante(IDroitDeKIV& ADroits) {
  if (ADroits.EstSuperviseur()) return true;
  return !ADroits.EstProfesseur() && !ADroits.EstEnConsultation();
}

void ControlerDroitSante() {
  const IPtr<IDroitDeKIV> d = GetDroitDeKIV();
  if (d && !ADroitSante(*d)) throw EResultat(Nouveau<TResultatBaseDroitsInsuffisants>());
}

// The hooks that put the check before a declared operation: Avant on one
// article, GardeTableau before an array's first element.
void ControlerAvant(TAppelDeclare&) {
  ControlerDroitSante();
}
std::shared_ptr<void> ControlerTableau(TBaseXiSco*) {
  ControlerDroitSante();
  return nullptr;
}

class TMethodesRelationDossierInfoMedical
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationDossierInfoMedical {
 public:
  TS_CLASSE(TMethodesRelationDossierInfoMedical, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationDossierInfoMedical)
  explicit TMethodesRelationDossierInfoMedical(TBaseXiSco* ABase)
      : TObjetInterfacable(true), B(ABase) {}

  void ModifierConfidentialiteDesInfosMedicalesDeLEleve(uint32_t ANumeroEleve,
                                                        bool AConfidentiel) override;
  void ModifierInfosMedicalesDeLEleve(uint32_t ANumeroEleve, std::span<const uint32_t> AAjouter,
                                      std::span<const uint32_t> AEnlever,
                                      const TypeOptionOperationTableau& AOption) override;

 private:
  uint32_t DossierDeLEleve(uint32_t AEleve) const {
    TCustomXi::VerifierArticleExiste(B->XiEleve(), AEleve, false);
    return B->XiEleve()->Article(AEleve).NumeroDossierMedical;
  }
  uint32_t DonnerDossier(uint32_t AEleve);
  IPtr<IResultat> EnleverInfos(uint32_t ADossier, std::span<const uint32_t> AInfos,
                               TypeOptionOperationTableau AOption);
  void JournaliserEchecs(const IPtr<IResultat>& AResultat, UStringView AOperation, uint32_t AEleve,
                         uint32_t ADossier) const;

  TBaseXiSco* B;
};

void TMethodesRelationDossierInfoMedical::ModifierConfidentialiteDesInfosMedicalesDeLEleve(
    uint32_t ANumeroEleve, bool AConfidentiel) {
  ControlerDroitSante();
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  const uint32_t d = DossierDeLEleve(ANumeroEleve);
  if (d != 0)
    for (uint32_t r : B->XiRelationDossierInfoMedical()->ListerParDossier(d))
      Service(B)->ModifierConfidentialite(r, AConfidentiel);
  LPortee.Valider();
}

uint32_t TMethodesRelationDossierInfoMedical::DonnerDossier(uint32_t AEleve) {
  if (const uint32_t d = DossierDeLEleve(AEleve)) return d;
  uint32_t d = 0;
  ServiceRequis<IServiceDossierMedical>(B)->Creer(UString(), d);
  ServiceRequis<IServiceEleve>(B)->ModifierDossierMedical(AEleve, d);
  return d;
}

// An information the record does not hold is passed over.
IPtr<IResultat> TMethodesRelationDossierInfoMedical::EnleverInfos(
    uint32_t ADossier, std::span<const uint32_t> AInfos, TypeOptionOperationTableau AOption) {
  TXiRelationDossierInfoMedical* t = B->XiRelationDossierInfoMedical();
  return ExecuterSurTableau(CreerResultatCreationTableauPartielle(0), B->XiInfoMedicale(), AInfos,
                            AOption, [&](uint32_t i) {
                              TPorteeTransaction LElement(B, 0, TypeRepliTransaction::Tables);
                              if (const uint32_t r = t->TrouverParDossierEtInfo(ADossier, i))
                                Service(B)->Supprimer(r);
                              LElement.Valider();
                            });
}

// The failed elements of a result the operation does not return.
void TMethodesRelationDossierInfoMedical::JournaliserEchecs(const IPtr<IResultat>& AResultat,
                                                            UStringView AOperation, uint32_t AEleve,
                                                            uint32_t ADossier) const {
  std::vector<uint32_t> LInfos;
  NumerosEnErreurDeResultat(AResultat, LInfos);
  if (LInfos.empty()) return;
  const IPtr<IJournalException> j = GetExtensionTypee<IJournalException>();
  if (!j) return;
  const auto Ident = [](TXiClientServeur_* ATable, uint32_t n) -> int64_t {
    return ATable->ArticleExiste(n) ? ATable->GetIdent(n) : 0;
  };
  for (uint32_t i : LInfos)
    j->EcrireMessage(
        u"IServiceRelationDossierInfoMedical.ModifierInfosMedicalesDeLEleve",
        Format(RS_EchecInfoMedicaleNonRapporte,
               {UString(AOperation), Ident(B->XiEleve(), AEleve),
                Ident(B->XiDossierMedical(), ADossier), Ident(B->XiInfoMedicale(), i)}));
}

void TMethodesRelationDossierInfoMedical::ModifierInfosMedicalesDeLEleve(
    uint32_t ANumeroEleve, std::span<const uint32_t> AAjouter, std::span<const uint32_t> AEnlever,
    const TypeOptionOperationTableau& AOption) {
  ControlerDroitSante();
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  const uint32_t d = DonnerDossier(ANumeroEleve);
  const IPtr<IResultat> LRetraits = EnleverInfos(d, AEnlever, AOption);
  const IPtr<IResultat> LAjouts = Service(B)->CreerTableau(d, AAjouter, AOption);
  LPortee.Valider();
  JournaliserEchecs(LRetraits, Charger(RS_RetraitInfoMedicale), ANumeroEleve, d);
  JournaliserEchecs(LAjouts, Charger(RS_AjoutInfoMedicale), ANumeroEleve, d);
}

}  // namespace relation_dossier_info_medical

const TDeclarationService& DeclarationServiceRelationDossierInfoMedical() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_dossier_info_medical;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationDossierInfoMedical",
      .Interface = IServiceRelationDossierInfoMedical::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &ControlerAvant},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &ControlerAvant},
                     // The record checked first: a missing one ends the call
                     // before any row; the result lists the informations.
                     {.Methode = u"CreerTableau",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ATableauInfoMedicale", u"NumeroInfoMedicale"}},
                      .Tableau = true,
                      .TableResultat = &Infos,
                      .GardeTableau = &ControlerTableau},
                     {.Methode = u"ModifierDateRappel",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Avant = &ControlerAvant},
                     {.Methode = u"ModifierConfidentialite",
                      .Genre = Modification,
                      .Champ = u"Confidentiel",
                      .ControlerParDefaut = false,
                      .Avant = &ControlerAvant},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &ControlerAvant},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .GardeTableau = &ControlerTableau,
                      .ControlerParDefaut = false}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"ARelationDossierInfoMedical",
                 .Table = &Relations,
                 .Enregistrement = true},
                {u"Creer", u"ANumeroDossierMedical", &Dossiers, Existant},
                {u"Creer", u"ANumeroInfoMedicale", &Infos, Existant},
                {u"CreerTableau", u"ANumeroDossierMedical", &Dossiers, Existant},
                {u"CreerTableau", u"ATableauInfoMedicale.Elements", &Infos, Existant},
                {u"ModifierConfidentialiteDesInfosMedicalesDeLEleve", u"ANumeroEleve", &Eleves},
                {u"ModifierInfosMedicalesDeLEleve", u"ANumeroEleve", &Eleves},
                {u"ModifierInfosMedicalesDeLEleve", u"ATableauInfosMedicalesAAjouter.Elements",
                 &Infos},
                {u"ModifierInfosMedicalesDeLEleve", u"ATableauInfosMedicalesAEnlever.Elements",
                 &Infos}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationDossierInfoMedical>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationDossierInfoMedical);

}  // namespace tessaron
