// The documents attached to pupils (IServiceDocJointEleve), each a file kept
// beside the base (kind 13, "<pupil's Ident>\<label>") and attached to any
// number of the pupil's school-life events. The label is one plain name,
// checked before anything is written. A document is created, renamed and
// deleted with its file in one transaction: a rollback leaves neither a
// record without its file nor a file without its record (the external-files
// service undoes its files with the transaction). An event that does not
// exist is created from the document through its kind's service (a
// follow-up under the internship given). Main thread only.
#include <cmath>
#include <cstdint>
#include <vector>

#include "database/IndexXi.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "database/XiCourant.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Dispense.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_MemoEleve.h"
#include "school/interfaces/life/ServiceSco_OrientationEleve.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/interfaces/life/ServiceSco_SuiviStage.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/life/LibellesDocuments.h"
#include "school/model/life/TableSco_Dispense.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_MemoEleve.h"
#include "school/model/life/TableSco_NatureSanction.h"
#include "school/model/life/TableSco_ObjetDossier.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TableSco_SuiviStage.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_doc_joint_eleve {

// Attaches files to eight kinds of school-life event through one shared pair of methods, CreerPJ
// and AjouterRelation; the public methods for a kind merely hand them that kind's TGenreEvenement.
// A creation runs from the file to the document's record, then to the event if it is missing, then
// to the relation joining the two. Deletions end in Supprimer, which takes the relations, the
// record and the file in that order. Methods that need another public operation fetch the service
// from the base again, and their transactions nest. The declaration at the end binds the numbers
// in the arguments to their tables.
constexpr uint32_t KGenreFichierDocJointEleve = 13;

// These aliases stand for functions from a base to its table, the shape that TGenreEvenement and
// TGenreLie store. They hold no base themselves, so they can sit in compile-time constants.
constexpr auto& DocumentsEleve = TableSco<&TBaseXiSco::XiDocJointEleve>;
constexpr auto& ElevesDesDocuments = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& RelationsDocuments = TableSco<&TBaseXiSco::XiRelationDocJointEleveEvenementVS>;
constexpr auto& DossiersDesDocuments = TableSco<&TBaseXiSco::XiDossier>;
constexpr auto& PunitionsDesDocuments = TableSco<&TBaseXiSco::XiPunition>;
constexpr auto& SanctionsDesDocuments = TableSco<&TBaseXiSco::XiSanction>;

// The file's name relative to the kind's folder, the label checked.
UString NomRelatif(TBaseXiSco* B, uint32_t AEleve, UStringView ALibelle) {
  // The label is controlled before it becomes part of a path, and before the caller opens its own
  // transaction.
  ControlerLibelleDocument(ALibelle);
  // The pupil must exist before its Ident is read on the next line.
  TCustomXi::VerifierArticleExiste(B->XiEleve(), AEleve, false);
  // The Ident in front keeps pupils apart: two pupils with different Idents can both have a
  // document labelled "note.pdf" without sharing a name.
  return NomRelatifDocument(B->XiEleve()->GetIdent(AEleve), ALibelle);
}

// The first object in the order (category, label).
uint32_t PremierObjetDossier(TBaseXiSco* B) {
  // Supplies an object to the dossiers, and to the sanctions whose defaults name none. The walk
  // stops at the first category that holds something.
  TXiObjetDossier* t = B->XiObjetDossier();
  // Both bounds are included, and the cast relies on the categories being consecutive values from
  // CD_Comportement to CD_Aucun. A category inserted between them is searched at its own place in
  // the order.
  for (uint8_t c = CD_Comportement; c <= CD_Aucun; ++c) {
    const std::vector<uint32_t> l =
        t->ListerParCategorie(static_cast<TypeGenreCategorieDossier>(c));
    // The list's own order decides within a category: if the first category is empty and the
    // second lists 7 then 3, the result is 7.
    if (!l.empty()) return l.front();
  }
  // With no object in the searched categories, 0 goes to the caller, which passes it on in the
  // record it is filling.
  return 0;
}

// A dossier of the document's pupil, dated on the document.
uint32_t CreerDossierDuDocument(TBaseXiSco* B, const TypeDocJointEleve& D, uint32_t) {
  // The unnamed last parameter is there to fit TCreationEvenement; a dossier has no use for an
  // internship.
  TypeDossier d;
  // The defaults come first, because filling them in later would overwrite the pupil, the date and
  // the object set below.
  B->XiDossier()->ValeursParDefaut(d);
  d.NumeroEleve = D.NumeroEleve;
  d.DateDossier = D.DateCreation;
  d.NumeroObjetDossier = PremierObjetDossier(B);
  uint32_t n = 0;
  // The dossier is created by its service and not directly in the table, so that service's own
  // rules and cascades apply to it.
  ServiceRequis<IServiceDossier>(B)->CreerSurModele(d, n);
  return n;
}

// The first article of ATable by label, 0 for none.
template <class T>
uint32_t PremierParLibelle(T* ATable) {
  // One pass over the whole table keeps the best number so far, with 0 meaning that nothing has
  // been kept yet. With 4 "Retenue" and 9 "Devoir", r goes from 0 to 4, then to 9. Of two equal
  // labels, the one met first stays, since the comparison is strict.
  uint32_t r = 0;
  for (uint32_t n : ATable->GetNumerosArticles())
    if (r == 0 || ATable->Article(n).Libelle < ATable->Article(r).Libelle) r = n;
  return r;
}

// A punishment of the document's pupil, dated on the document, of the first
// nature by label, asked by the first teacher by name.
uint32_t CreerPunitionDuDocument(TBaseXiSco* B, const TypeDocJointEleve& D, uint32_t) {
  TypePunition p;
  B->XiPunition()->ValeursParDefaut(p);
  p.NumeroEleve = D.NumeroEleve;
  p.DateDemande = D.DateCreation;
  // An empty table of natures gives 0 here, and the service receives it as it is.
  p.NumeroNaturePunition = PremierParLibelle(B->XiNaturePunition());
  // Ranks in the index count from 1, so 1 is the head of the name order. The teacher travels as an
  // argument beside the record, not inside it.
  const uint32_t LProfesseur = B->XiProfesseur()->IndexNomPrenom()->NumeroDeRang(1);
  uint32_t n = 0;
  ServiceRequis<IServicePunition>(B)->CreerSurModele(p, false, LProfesseur, n);
  return n;
}

// A sanction of the document's pupil, asked, begun and ended on the
// document's date, of the first nature by label. The sanctions' table
// requires an object: the dossiers' first when the defaults name none.
uint32_t CreerSanctionDuDocument(TBaseXiSco* B, const TypeDocJointEleve& D, uint32_t) {
  TypeSanction s;
  B->XiSanction()->ValeursParDefaut(s);
  s.NumeroEleve = D.NumeroEleve;
  // This test has to follow the defaults: an object they name is kept, and only a 0 is replaced.
  if (s.NumeroObjetDossier == 0) s.NumeroObjetDossier = PremierObjetDossier(B);
  // The three dates receive one value, so the sanction begins and ends on the day it was asked
  // for.
  s.DateDemande = s.DateDebut = s.DateFin = D.DateCreation;
  s.NumeroNatureSanction = PremierParLibelle(B->XiNatureSanction());
  uint32_t n = 0;
  ServiceRequis<IServiceSanction>(B)->Creer(s, n);
  return n;
}

// An internship of the document's pupil, from the table's defaults: no
// session, company or subject.
uint32_t CreerStageDuDocument(TBaseXiSco* B, const TypeDocJointEleve& D, uint32_t) {
  // The unnamed parameter is not this internship's number: the internship is itself the event
  // being made, and its number is the one returned.
  TypeStage s;
  B->XiStage()->ValeursParDefaut(s);
  s.NumeroEleve = D.NumeroEleve;
  // Cleared after the defaults, so that the three links are 0 whatever the defaults contain.
  s.NumeroSessionDeStage = s.NumeroEntreprise = s.NumeroSujetDeStage = 0;
  uint32_t n = 0;
  ServiceRequis<IServiceStage>(B)->CreerSurModele(s, n);
  return n;
}

// A follow-up of the internship AStage on the document's date, under the
// first internship object by label, by the administration.
uint32_t CreerSuiviStageDuDocument(TBaseXiSco* B, const TypeDocJointEleve& D, uint32_t AStage) {
  // Only the CD_Stage category is consulted, unlike PremierObjetDossier, which goes on to the
  // other categories. When it is empty, 0 is sent as the object.
  const std::vector<uint32_t> LObjets = B->XiObjetDossier()->ListerParCategorie(CD_Stage);
  uint32_t n = 0;
  // This is the one creation function that uses AStage: a follow-up hangs from an internship, and
  // the document does not say which one. The public methods for follow-ups therefore take
  // ANumeroStage and pass it down to here.
  ServiceRequis<IServiceSuiviStage>(B)->Creer(AStage, LObjets.empty() ? 0 : LObjets.front(),
                                              D.DateCreation, GIA_Administratif, 0, n);
  return n;
}
constexpr auto& StagesDesDocuments = TableSco<&TBaseXiSco::XiStage>;
constexpr auto& SuivisStageDesDocuments = TableSco<&TBaseXiSco::XiSuiviStage>;

// An exemption of the document's pupil from the first subject by code, from
// and to the document's date.
uint32_t CreerDispenseDuDocument(TBaseXiSco* B, const TypeDocJointEleve& D, uint32_t) {
  // The subject is chosen by its rank in the code index, counted from 1, because the document
  // carries no subject. The document's date is then given twice, as start and as end, which makes
  // an exemption of a single day.
  const uint32_t LMatiere = B->XiMatiere()->IndexCode()->NumeroDeRang(1);
  uint32_t n = 0;
  ServiceRequis<IServiceDispense>(B)->Creer(D.NumeroEleve, LMatiere, D.DateCreation, D.DateCreation,
                                            u"", n);
  return n;
}
constexpr auto& DispensesDesDocuments = TableSco<&TBaseXiSco::XiDispense>;

constexpr auto& MemosDesDocuments = TableSco<&TBaseXiSco::XiMemoEleve>;

// An empty administrative memo of the document's pupil, dated today.
uint32_t CreerMemoDuDocument(TBaseXiSco* B, const TypeDocJointEleve& D, uint32_t) {
  uint32_t n = 0;
  // The floor drops the time of day, which a TDateTime holds as the fraction of a day: 45000.75
  // becomes 45000. The document's own date is not used here, unlike in the creation of a dossier
  // or a punishment.
  ServiceRequis<IServiceMemoEleve>(B)->Creer(std::floor(AujourdhuiModele().Valeur), D.NumeroEleve,
                                             UString(), GIA_Administratif, 0, n);
  return n;
}

constexpr auto& OrientationsDesDocuments = TableSco<&TBaseXiSco::XiOrientationEleve>;

// An orientation wish of the document's pupil, from the table's defaults.
uint32_t CreerOrientationDuDocument(TBaseXiSco* B, const TypeDocJointEleve& D, uint32_t) {
  // The pupil is the one field taken from the document; the creation date is not carried over, so
  // the rest stays as the table's defaults leave it.
  TypeOrientationEleve o;
  B->XiOrientationEleve()->ValeursParDefaut(o);
  o.NumeroEleve = D.NumeroEleve;
  uint32_t n = 0;
  ServiceRequis<IServiceOrientationEleve>(B)->CreerSurModele(o, n);
  return n;
}

// AStage: the internship of a follow-up, 0 for the other kinds.
using TCreationEvenement = uint32_t (*)(TBaseXiSco*, const TypeDocJointEleve&, uint32_t AStage);

// Everything that CreerPJ and AjouterRelation need to know about a kind, so that neither has to
// branch on it. A new kind takes a creation function, a constant of this type, its two public
// methods and an entry in KGenres.
struct TGenreEvenement {
  // Stored in the relation beside the event's number, and used again as a search key when an event
  // is deleted.
  TypeGenreEvenementVS Genre;
  // Returns the tables' common base class, which is enough to test that an event exists and to
  // reach its current article.
  TXiClientServeur_* (*Table)(TBaseXiSco*);
  // Called only when the event is missing; returns the number of the event it made.
  TCreationEvenement Creer;
  // The event made for the document becomes its table's current article.
  bool Courant = false;
};

// A document, with its file.
class TMethodesDocJointEleve : public TObjetInterfacable,
                               public TNonApplicable_IServiceDocJointEleve {
 public:
  TS_CLASSE(TMethodesDocJointEleve, TObjetInterfacable)
  TS_INTERFACES(IServiceDocJointEleve)
  explicit TMethodesDocJointEleve(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void CreerPieceJointe(const UString& AAdressePhysique, const UString& ALibellePublie,
                        const TFluxSerialisable*& AStream, uint32_t ANumeroEleve,
                        const TypeGenreProprietaireDocJointEleve& AGenreProprietaire,
                        uint32_t ANumeroProprietaire, TDateTime ADateCreation,
                        uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroDocJointEleve, const UString& AAdressePhysique,
                const TFluxSerialisable*& AStream) override;
  void ModifierLibellePublie(uint32_t ANumeroDocJointEleve, const UString& ALibellePublie) override;
  void MAJSurSuppressionEvenementVS(const TypeGenreEvenementVS& AGenreEvenementVS,
                                    uint32_t ANumeroEvenementVS) override;
  void MAJSurSuppressionRelationDocJointEvenementVS(uint32_t ANumeroRelation) override;
  void Supprimer(uint32_t ANumeroDocJointEleve) override;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau,
                                   const TypeOptionOperationTableau& AOption) override;
  // The event's number goes in and comes back: an existing one is attached to, while a missing
  // one, such as 0, is replaced by the number of the event made. ANumeroCree receives the
  // document's number. The other CreerPJ methods keep the same convention.
  void CreerPJDispense(const UString& AAdressePhysique, const UString& ALibellePublie,
                       const TFluxSerialisable*& AStream, uint32_t ANumeroEleve,
                       const TypeGenreProprietaireDocJointEleve& AGenreProprietaire,
                       uint32_t ANumeroProprietaire, uint32_t& ANumeroDispense,
                       TDateTime ADateCreation, uint32_t& ANumeroCree) override {
    CreerPJ(KDispense, AAdressePhysique, ALibellePublie, AStream, ANumeroEleve, AGenreProprietaire,
            ANumeroProprietaire, ANumeroDispense, ADateCreation, ANumeroCree);
  }
  // Here ANumeroCree receives the relation's number and not the document's, as the links at the
  // end of the declaration also say. The other AjouterRelation methods do likewise.
  void AjouterRelationDocJointDispense(uint32_t ANumeroDocJointEleve, uint32_t& ANumeroDispense,
                                       uint32_t& ANumeroCree) override {
    AjouterRelation(KDispense, ANumeroDocJointEleve, ANumeroDispense, ANumeroCree);
  }

  void CreerPJDossierVS(const UString& AAdressePhysique, const UString& ALibellePublie,
                        const TFluxSerialisable*& AStream, uint32_t ANumeroEleve,
                        const TypeGenreProprietaireDocJointEleve& AGenreProprietaire,
                        uint32_t ANumeroProprietaire, uint32_t& ANumeroDossier,
                        TDateTime ADateCreation, uint32_t& ANumeroCree) override {
    CreerPJ(KDossier, AAdressePhysique, ALibellePublie, AStream, ANumeroEleve, AGenreProprietaire,
            ANumeroProprietaire, ANumeroDossier, ADateCreation, ANumeroCree);
  }
  void AjouterRelationDocJointDossierVS(uint32_t ANumeroDocJointEleve, uint32_t& ANumeroDossier,
                                        uint32_t& ANumeroCree) override {
    AjouterRelation(KDossier, ANumeroDocJointEleve, ANumeroDossier, ANumeroCree);
  }
  void CreerPJPunition(const UString& AAdressePhysique, const UString& ALibellePublie,
                       const TFluxSerialisable*& AStream, uint32_t ANumeroEleve,
                       const TypeGenreProprietaireDocJointEleve& AGenreProprietaire,
                       uint32_t ANumeroProprietaire, uint32_t& ANumeroPunition,
                       TDateTime ADateCreation, uint32_t& ANumeroCree) override {
    CreerPJ(KPunition, AAdressePhysique, ALibellePublie, AStream, ANumeroEleve, AGenreProprietaire,
            ANumeroProprietaire, ANumeroPunition, ADateCreation, ANumeroCree);
  }
  void AjouterRelationDocJointPunition(uint32_t ANumeroDocJointEleve, uint32_t& ANumeroPunition,
                                       uint32_t& ANumeroCree) override {
    AjouterRelation(KPunition, ANumeroDocJointEleve, ANumeroPunition, ANumeroCree);
  }
  void CreerPJSanction(const UString& AAdressePhysique, const UString& ALibellePublie,
                       const TFluxSerialisable*& AStream, uint32_t ANumeroEleve,
                       const TypeGenreProprietaireDocJointEleve& AGenreProprietaire,
                       uint32_t ANumeroProprietaire, uint32_t& ANumeroSanction,
                       TDateTime ADateCreation, uint32_t& ANumeroCree) override {
    CreerPJ(KSanction, AAdressePhysique, ALibellePublie, AStream, ANumeroEleve, AGenreProprietaire,
            ANumeroProprietaire, ANumeroSanction, ADateCreation, ANumeroCree);
  }
  void AjouterRelationDocJointSanction(uint32_t ANumeroDocJointEleve, uint32_t& ANumeroSanction,
                                       uint32_t& ANumeroCree) override {
    AjouterRelation(KSanction, ANumeroDocJointEleve, ANumeroSanction, ANumeroCree);
  }
  // ANumeroStage is the event itself here, read and written back. In the follow-up's methods the
  // same name is a plain input that tells where to create.
  void CreerPJStage(const UString& AAdressePhysique, const UString& ALibellePublie,
                    const TFluxSerialisable*& AStream, uint32_t ANumeroEleve,
                    const TypeGenreProprietaireDocJointEleve& AGenreProprietaire,
                    uint32_t ANumeroProprietaire, uint32_t& ANumeroStage, TDateTime ADateCreation,
                    uint32_t& ANumeroCree) override {
    CreerPJ(KStage, AAdressePhysique, ALibellePublie, AStream, ANumeroEleve, AGenreProprietaire,
            ANumeroProprietaire, ANumeroStage, ADateCreation, ANumeroCree);
  }
  void AjouterRelationDocJointStage(uint32_t ANumeroDocJointEleve, uint32_t& ANumeroStage,
                                    uint32_t& ANumeroCree) override {
    AjouterRelation(KStage, ANumeroDocJointEleve, ANumeroStage, ANumeroCree);
  }
  // Two numbers that must not be confused: ANumeroSuiviStage is the event, read and written back,
  // and ANumeroStage is the internship under which a missing one is created.
  void CreerPJSuiviStage(const UString& AAdressePhysique, const UString& ALibellePublie,
                         const TFluxSerialisable*& AStream, uint32_t ANumeroEleve,
                         const TypeGenreProprietaireDocJointEleve& AGenreProprietaire,
                         uint32_t ANumeroProprietaire, uint32_t& ANumeroSuiviStage,
                         uint32_t ANumeroStage, TDateTime ADateCreation,
                         uint32_t& ANumeroCree) override {
    CreerPJ(KSuiviStage, AAdressePhysique, ALibellePublie, AStream, ANumeroEleve,
            AGenreProprietaire, ANumeroProprietaire, ANumeroSuiviStage, ADateCreation, ANumeroCree,
            ANumeroStage);
  }
  // When the follow-up already exists, ANumeroStage plays no part, because the creation function
  // is not called.
  void AjouterRelationDocJointSuiviStage(uint32_t ANumeroDocJointEleve, uint32_t& ANumeroSuiviStage,
                                         uint32_t ANumeroStage, uint32_t& ANumeroCree) override {
    AjouterRelation(KSuiviStage, ANumeroDocJointEleve, ANumeroSuiviStage, ANumeroCree,
                    ANumeroStage);
  }
  void CreerPJOrientationEleve(const UString& AAdressePhysique, const UString& ALibellePublie,
                               const TFluxSerialisable*& AStream, uint32_t ANumeroEleve,
                               const TypeGenreProprietaireDocJointEleve& AGenreProprietaire,
                               uint32_t ANumeroProprietaire, uint32_t& ANumeroOrientationEleve,
                               TDateTime ADateCreation, uint32_t& ANumeroCree) override {
    CreerPJ(KOrientation, AAdressePhysique, ALibellePublie, AStream, ANumeroEleve,
            AGenreProprietaire, ANumeroProprietaire, ANumeroOrientationEleve, ADateCreation,
            ANumeroCree);
  }
  void AjouterRelationDocJointOrientationEleve(uint32_t ANumeroDocJointEleve,
                                               uint32_t& ANumeroOrientationEleve,
                                               uint32_t& ANumeroCree) override {
    AjouterRelation(KOrientation, ANumeroDocJointEleve, ANumeroOrientationEleve, ANumeroCree);
  }
  void CreerPJMemoEleve(const UString& AAdressePhysique, const UString& ALibellePublie,
                        const TFluxSerialisable*& AStream, uint32_t ANumeroEleve,
                        const TypeGenreProprietaireDocJointEleve& AGenreProprietaire,
                        uint32_t ANumeroProprietaire, uint32_t& ANumeroMemoEleve,
                        TDateTime ADateCreation, uint32_t& ANumeroCree) override {
    CreerPJ(KMemo, AAdressePhysique, ALibellePublie, AStream, ANumeroEleve, AGenreProprietaire,
            ANumeroProprietaire, ANumeroMemoEleve, ADateCreation, ANumeroCree);
  }
  void AjouterRelationDocJointMemoEleve(uint32_t ANumeroDocJointEleve, uint32_t& ANumeroMemoEleve,
                                        uint32_t& ANumeroCree) override {
    AjouterRelation(KMemo, ANumeroDocJointEleve, ANumeroMemoEleve, ANumeroCree);
  }

 private:
  static constexpr TGenreEvenement KDispense{GEVS_Dispense, &DispensesDesDocuments,
                                             &CreerDispenseDuDocument};
  // The final true sets Courant, as it does for the follow-up; the other six kinds leave the
  // current article of their table alone.
  static constexpr TGenreEvenement KDossier{GEVS_DossierVS, &DossiersDesDocuments,
                                            &CreerDossierDuDocument, true};
  static constexpr TGenreEvenement KPunition{GEVS_Punition, &PunitionsDesDocuments,
                                             &CreerPunitionDuDocument};
  static constexpr TGenreEvenement KSanction{GEVS_Sanction, &SanctionsDesDocuments,
                                             &CreerSanctionDuDocument};
  static constexpr TGenreEvenement KStage{GEVS_Stage, &StagesDesDocuments, &CreerStageDuDocument};
  static constexpr TGenreEvenement KSuiviStage{GEVS_SuiviStage, &SuivisStageDesDocuments,
                                               &CreerSuiviStageDuDocument, true};
  static constexpr TGenreEvenement KOrientation{GEVS_OrientationEleve, &OrientationsDesDocuments,
                                                &CreerOrientationDuDocument};
  static constexpr TGenreEvenement KMemo{GEVS_MemoEleve, &MemosDesDocuments, &CreerMemoDuDocument};

  // Nested calls to CreerPieceJointe and Supprimer go through the service obtained from the base,
  // not straight to this object, and so take the same way in as an outside caller.
  IPtr<IServiceDocJointEleve> Service() { return ServiceRequis<IServiceDocJointEleve>(FBase); }
  IPtr<IServiceFichierExterne> Fichiers() { return ServiceRequis<IServiceFichierExterne>(FBase); }
  void CreerPJ(const TGenreEvenement& AGenre, const UString& AAdressePhysique,
               const UString& ALibellePublie, const TFluxSerialisable*& AStream,
               uint32_t ANumeroEleve, const TypeGenreProprietaireDocJointEleve& AGenreProprietaire,
               uint32_t ANumeroProprietaire, uint32_t& AEvenement, TDateTime ADateCreation,
               uint32_t& ANumeroCree, uint32_t AStage = 0);
  // AStage has a default so that the seven kinds without an internship to name can omit it.
  void AjouterRelation(const TGenreEvenement& AGenre, uint32_t ADocument, uint32_t& AEvenement,
                       uint32_t& ANumeroCree, uint32_t AStage = 0);

  // Borrowed from the creator of this object and not released here; it has to outlive the object.
  TBaseXiSco* FBase;
};

// In a transaction: a refused record takes the file back with it.
void TMethodesDocJointEleve::CreerPieceJointe(
    const UString& AAdressePhysique, const UString& ALibellePublie,
    const TFluxSerialisable*& AStream, uint32_t ANumeroEleve,
    const TypeGenreProprietaireDocJointEleve& AGenreProprietaire, uint32_t ANumeroProprietaire,
    TDateTime ADateCreation, uint32_t& ANumeroCree) {
  // Cleared first, so that a caller whose creation raises finds 0 and not an old number.
  ANumeroCree = 0;
  // Worked out ahead of the transaction: a refused label or an unknown pupil raises before this
  // method has made a file.
  const UString LNom = NomRelatif(FBase, ANumeroEleve, ALibellePublie);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TypeDocJointEleve d;
  FBase->XiDocJointEleve()->ValeursParDefaut(d);
  uint32_t LFichier = 0;
  // The file comes before the record, because the record stores the file's number.
  Fichiers()->CreerFichier(LNom, KGenreFichierDocJointEleve, AStream, LFichier);
  // The link is reset as a whole before its fields are set; in the other order the values below
  // would be lost.
  d.LienExterne.Initialiser();
  d.LienExterne.NatureDocument = DJ_Fichier;
  d.LienExterne.AdressePhysique = AAdressePhysique;
  d.LienExterne.LibellePublie = ALibellePublie;
  d.LienExterne.NumeroFichierExterne = LFichier;
  d.NumeroEleve = ANumeroEleve;
  d.GenreProprietaire = AGenreProprietaire;
  d.NumeroProprietaire = ANumeroProprietaire;
  d.DateCreation = ADateCreation;
  const uint32_t n = FBase->XiDocJointEleve()->CreerArticle(d);
  // Leaving this method before this point, by an exception for instance, leaves the scope
  // unvalidated, and file and record are undone together. The number is handed out only
  // afterwards, so it names a record whose scope was validated.
  LPortee.Valider();
  ANumeroCree = n;
}

// The document must come first, since AjouterRelation reads it back from the table and models a
// missing event on it.
void TMethodesDocJointEleve::CreerPJ(const TGenreEvenement& AGenre, const UString& AAdressePhysique,
                                     const UString& ALibellePublie,
                                     const TFluxSerialisable*& AStream, uint32_t ANumeroEleve,
                                     const TypeGenreProprietaireDocJointEleve& AGenreProprietaire,
                                     uint32_t ANumeroProprietaire, uint32_t& AEvenement,
                                     TDateTime ADateCreation, uint32_t& ANumeroCree,
                                     uint32_t AStage) {
  ANumeroCree = 0;
  // Encloses the transaction that CreerPieceJointe opens for itself. If the event or the relation
  // is refused, the document and its file, though validated inside, go back with this outer scope.
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  uint32_t LDocument = 0;
  Service()->CreerPieceJointe(AAdressePhysique, ALibellePublie, AStream, ANumeroEleve,
                              AGenreProprietaire, ANumeroProprietaire, ADateCreation, LDocument);
  // The relation's number is needed by the call but not returned: callers of CreerPJ get the
  // document's.
  uint32_t LRelation = 0;
  AjouterRelation(AGenre, LDocument, AEvenement, LRelation, AStage);
  LPortee.Valider();
  ANumeroCree = LDocument;
}

// A missing document does nothing (0 made); a missing event is made from the
// document when its kind allows.
void TMethodesDocJointEleve::AjouterRelation(const TGenreEvenement& AGenre, uint32_t ADocument,
                                             uint32_t& AEvenement, uint32_t& ANumeroCree,
                                             uint32_t AStage) {
  // Tells the two outcomes apart for the caller: it stays 0 when the document is missing and
  // otherwise ends as the relation's number.
  ANumeroCree = 0;
  TypeDocJointEleve d;
  if (!FBase->XiDocJointEleve()->Lire(ADocument, d)) return;
  TXiClientServeur_* LTable = AGenre.Table(FBase);
  // With AEvenement at 0 and a creation function that returns 57, the caller's variable becomes 57
  // and the relation names 57. Called again with 57, the event is found and nothing is created.
  if (!LTable->ArticleExiste(AEvenement)) {
    AEvenement = AGenre.Creer(FBase, d, AStage);
    // Concerns only an event just made; attaching to an existing one does not move the current
    // article. The table may have no current article to manage, hence the test on the pointer.
    if (AGenre.Courant)
      if (TGestionCourant_* c = LTable->GestionCourant()) c->Acceder(AEvenement);
  }
  TypeRelationDocJointEleveEvenementVS r;
  FBase->XiRelationDocJointEleveEvenementVS()->ValeursParDefaut(r);
  r.NumeroDocJointEleve = ADocument;
  // Kind and number together identify the event: punishment 12 and sanction 12 are two records of
  // different tables, and the number alone would confuse them.
  r.GenreEvenementVS = AGenre.Genre;
  r.NumeroEvenementVS = AEvenement;
  ANumeroCree = FBase->XiRelationDocJointEleveEvenementVS()->CreerArticle(r);
}

// The content replaced, its size and digest recorded again; the name kept.
void TMethodesDocJointEleve::Modifier(uint32_t ANumeroDocJointEleve,
                                      const UString& AAdressePhysique,
                                      const TFluxSerialisable*& AStream) {
  TXiDocJointEleve* t = FBase->XiDocJointEleve();
  TypeDocJointEleve d;
  t->LireExistant(ANumeroDocJointEleve, d);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  // The content is replaced under the file number already recorded, so the document's link to its
  // file stays as it was.
  Fichiers()->ModifierFichier(d.LienExterne.NumeroFichierExterne, AStream, false);
  d.LienExterne.AdressePhysique = AAdressePhysique;
  // The record is written back whole from the copy read above, with the physical address as its
  // one change made here; label, pupil and owner are kept.
  t->Modifier(ANumeroDocJointEleve, d);
  LPortee.Valider();
}

// The label and the file's name together: a refused rename takes the label
// back.
void TMethodesDocJointEleve::ModifierLibellePublie(uint32_t ANumeroDocJointEleve,
                                                   const UString& ALibellePublie) {
  TXiDocJointEleve* t = FBase->XiDocJointEleve();
  TServiceBase::ControlerArticleModifiable(t, ANumeroDocJointEleve);
  TypeDocJointEleve d;
  t->LireExistant(ANumeroDocJointEleve, d);
  // Needs the record just read, because the path starts with the Ident of the document's own
  // pupil. A label that is refused raises here, ahead of the transaction.
  const UString LNom = NomRelatif(FBase, d.NumeroEleve, ALibellePublie);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  d.LienExterne.LibellePublie = ALibellePublie;
  t->Modifier(ANumeroDocJointEleve, d);
  // Last step before validation: if it raises, the scope is left unvalidated and the label written
  // just above is undone with it.
  Fichiers()->ModifierNomFichier(d.LienExterne.NumeroFichierExterne, LNom, true);
  LPortee.Valider();
}

// A missing document: nothing. Its relations, its record, then its file.
void TMethodesDocJointEleve::Supprimer(uint32_t ANumeroDocJointEleve) {
  // The copy outlives the record: the file's number is still needed once the record has been
  // deleted.
  TypeDocJointEleve d;
  if (!FBase->XiDocJointEleve()->Lire(ANumeroDocJointEleve, d)) return;
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TXiRelationDocJointEleveEvenementVS* tr = FBase->XiRelationDocJointEleveEvenementVS();
  // The relations name the document, so they go while it still exists; otherwise they would for a
  // moment point to nothing.
  for (uint32_t r : tr->ListerParDocJoint(ANumeroDocJointEleve)) tr->Supprimer(r);
  FBase->XiDocJointEleve()->Supprimer(ANumeroDocJointEleve);
  // A file number of 0 means that the document has no file of its own, and there is nothing more
  // to remove.
  if (d.LienExterne.NumeroFichierExterne != 0)
    Fichiers()->SupprimerFichier(d.LienExterne.NumeroFichierExterne, true);
  LPortee.Valider();
}

IPtr<IResultat> TMethodesDocJointEleve::SupprimerTableau(
    std::span<const uint32_t> ATableau, const TypeOptionOperationTableau& AOption) {
  IPtr<IServiceDocJointEleve> s = Service();
  IPtr<IResultat> LResultat = CreerResultatSuppressionTableauPartielle(0);
  // Holds the whole run, while each element also gets a scope of its own inside it.
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> r = ExecuterSurTableau(
      LResultat, FBase->XiDocJointEleve(), ATableau, AOption,
      [&](uint32_t n) {
        // Limits a failure to one document. With 4, 5 and 6 and an option that continues after
        // errors, a failure on 5 undoes what was begun for 5, while 4 and 6 keep their own
        // validated scopes.
        TPorteeTransaction LElement(FBase, 0, TypeRepliTransaction::Tables);
        s->Supprimer(n);
        LElement.Valider();
      },
      true);
  // Reached only when the loop returns normally; an exception leaving it skips this line and the
  // whole run is undone.
  LPortee.Valider();
  return r;
}

// A document attached to this event alone goes; the others lose the
// relation.
void TMethodesDocJointEleve::MAJSurSuppressionEvenementVS(
    const TypeGenreEvenementVS& AGenreEvenementVS, uint32_t ANumeroEvenementVS) {
  TXiRelationDocJointEleveEvenementVS* tr = FBase->XiRelationDocJointEleveEvenementVS();
  IPtr<IServiceDocJointEleve> s = Service();
  // The numbers are listed for this event, yet the loop body deletes relations as it goes,
  // directly or through Supprimer, so each turn checks the present state again.
  for (uint32_t r : tr->ListerParEvenement(ANumeroEvenementVS, AGenreEvenementVS)) {
    // Supprimer removes a document's relations along with it, so a number listed earlier may no
    // longer exist, and Article is read only after this test.
    if (!tr->ArticleExiste(r)) continue;
    const uint32_t LDocument = tr->Article(r).NumeroDocJointEleve;
    // Relations of every kind count here: a document on punishment 12 and sanction 3 survives the
    // deletion of the punishment. The count is taken anew each turn: if a document is tied twice
    // to this event, the first turn sees 2 and drops one relation, the second sees 1 and deletes
    // the document.
    if (tr->ListerParDocJoint(LDocument).size() == 1)
      s->Supprimer(LDocument);
    else
      tr->Supprimer(r);
  }
}

// The relation goes; its document too when no relation of that kind is
// left.
void TMethodesDocJointEleve::MAJSurSuppressionRelationDocJointEvenementVS(
    uint32_t ANumeroRelation) {
  TXiRelationDocJointEleveEvenementVS* tr = FBase->XiRelationDocJointEleveEvenementVS();
  TypeRelationDocJointEleveEvenementVS r;
  // The relation is copied before it is deleted, since its document and kind are needed for the
  // search that follows. One that is already gone ends the call without error.
  if (!tr->Lire(ANumeroRelation, r)) return;
  // Must precede the search below, which would otherwise find this very relation and never come
  // back empty.
  tr->Supprimer(ANumeroRelation);
  // Only the same kind is looked at, unlike in MAJSurSuppressionEvenementVS. A document on one
  // punishment and one sanction goes when its punishment relation is removed, and Supprimer then
  // takes the sanction's relation too.
  if (tr->ListerParDocJointEtGenre(r.NumeroDocJointEleve, r.GenreEvenementVS).empty())
    Service()->Supprimer(r.NumeroDocJointEleve);
}

}  // namespace service_doc_joint_eleve

// Lists no operation of its own: the methods come from the class above through MethodesPropres,
// and what is declared here is the table that each bound number belongs to.
const TDeclarationService& DeclarationServiceDocJointEleve() {
  using namespace service_doc_joint_eleve;
  // The numbers of other tables, bound for a remote caller.
  struct TGenreLie {
    // Method and parameter names as the interface spells them; they are strings, so the compiler
    // does not notice when one of them drifts.
    const char16_t* CreerPJ;
    const char16_t* AjouterRelation;
    const char16_t* Evenement;
    // The table of the parameter named by Evenement, which differs from one kind to the next.
    TXiClientServeur_* (*Table)(TBaseXiSco*);
  };
  // One entry for each of the eight TGenreEvenement constants; a kind left out would get none of
  // the links made by the loop below.
  static constexpr TGenreLie KGenres[] = {
      {u"CreerPJDossierVS", u"AjouterRelationDocJointDossierVS", u"ANumeroDossier",
       &DossiersDesDocuments},
      {u"CreerPJPunition", u"AjouterRelationDocJointPunition", u"ANumeroPunition",
       &PunitionsDesDocuments},
      {u"CreerPJSanction", u"AjouterRelationDocJointSanction", u"ANumeroSanction",
       &SanctionsDesDocuments},
      {u"CreerPJSuiviStage", u"AjouterRelationDocJointSuiviStage", u"ANumeroSuiviStage",
       &SuivisStageDesDocuments},
      {u"CreerPJStage", u"AjouterRelationDocJointStage", u"ANumeroStage", &StagesDesDocuments},
      {u"CreerPJDispense", u"AjouterRelationDocJointDispense", u"ANumeroDispense",
       &DispensesDesDocuments},
      {u"CreerPJOrientationEleve", u"AjouterRelationDocJointOrientationEleve",
       u"ANumeroOrientationEleve", &OrientationsDesDocuments},
      {u"CreerPJMemoEleve", u"AjouterRelationDocJointMemoEleve", u"ANumeroMemoEleve",
       &MemosDesDocuments},
  };
  // Left non-const so that it can be moved into the declaration. It ends with 36 links: 1 here, 8
  // times 4 from the loop, 2 for the internship of the follow-ups and 1 for the removed relation.
  std::vector<TLienDeclare> LLiens{{u"CreerPieceJointe", u"ANumeroEleve", &ElevesDesDocuments}};
  // Four links per kind: the pupil and the event for the creation, the event and the number
  // returned for the relation.
  for (const TGenreLie& g : KGenres) {
    LLiens.push_back({g.CreerPJ, u"ANumeroEleve", &ElevesDesDocuments});
    LLiens.push_back({g.CreerPJ, g.Evenement, g.Table});
    LLiens.push_back({g.AjouterRelation, g.Evenement, g.Table});
    // ANumeroCree is bound to the relations here, because this family of methods returns a
    // relation's number.
    LLiens.push_back({g.AjouterRelation, u"ANumeroCree", &RelationsDocuments});
  }
  // Follow-ups alone take a second event number, the internship they are created under, which the
  // loop above does not cover.
  for (const char16_t* m : {u"CreerPJSuiviStage", u"AjouterRelationDocJointSuiviStage"})
    LLiens.push_back({m, u"ANumeroStage", &StagesDesDocuments});
  LLiens.push_back({u"MAJSurSuppressionRelationDocJointEvenementVS",
                    u"ANumeroRelationDocJointEleveEvenementVS", &RelationsDocuments});
  // Initialised once, so the move from LLiens happens at the first call only. The event's number
  // in MAJSurSuppressionEvenementVS cannot be tied to one table, because its table depends on the
  // kind given beside it; hence the separate LiensGenre.
  static const TDeclarationService d{
      .Nom = u"TServiceDocJointEleve",
      .Interface = IServiceDocJointEleve::IID,
      .Table = &DocumentsEleve,
      .Liens = std::move(LLiens),
      .LiensGenre = {{u"MAJSurSuppressionEvenementVS", u"ANumeroEvenementVS", u"AGenreEvenementVS",
                      &InfoType<TypeGenreEvenementVS>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Each call makes a new object bound to the base it is given; the shared declaration
        // itself keeps no base.
        return Nouveau<TMethodesDocJointEleve>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDocJointEleve);

}  // namespace tessaron
