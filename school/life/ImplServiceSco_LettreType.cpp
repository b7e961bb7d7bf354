// The letter templates' service of a base (IServiceLettreType, with the
// shared IServiceLettreTypeCP operations) and the server's read of their
// documents (IServiceLettreTypeServeur). A template owns one external file
// of kind 2 whose relative name is the client's file name, one plain name
// checked before anything is written. The presence flag follows the last
// read or write of the document. Deleting a template cuts the follow-up
// links that name it (never re-linked further), gives the records that name
// it letter 0 through their services, then deletes its file; the protected
// predefined templates are not deletable. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/ActionsFinTransaction.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvPath.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_LettreEnvoyee.h"
#include "school/interfaces/life/ServiceSco_LettreType.h"
#include "school/interfaces/life/ServiceSco_MotifAbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_MotifRetard.h"
#include "school/interfaces/life/ServiceSco_NaturePunition.h"
#include "school/interfaces/life/ServiceSco_NatureSanction.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/interfaces/life/ServiceSco_SuiviStage.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/life/LettresFichiers.h"
#include "school/life/LibellesDocuments.h"
#include "school/model/core/ChampEntierEnumere.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_MotifRetard.h"
#include "school/model/life/TableSco_NaturePunition.h"
#include "school/model/life/TableSco_NatureSanction.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/model/life/TableSco_SuiviStage.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/structure/TableSco_Entete.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_lettre_type {

// Declares two services over the letter templates' table and supplies the hooks and hand-written
// methods that their declarations point to. A call on a declared operation reaches either a plain
// field write, a hook that replaces the write, or hooks placed before and after a deletion.
// Creation, the deletion of all templates and the server's read are methods of two small classes
// made per base. Content changes of a document meet in RemplacerDocument, which hands the stream
// to the external files' service and then sets the presence flag. Deletion depends on its order:
// links and references are cut before the template goes, and the file is deleted after it.
constexpr auto& LettresTypes = TableSco<&TBaseXiSco::XiLettreType>;
constexpr auto& Entetes = TableSco<&TBaseXiSco::XiEntete>;

// The presence flag set to AValeur when it differs, in the table.
void MarquerFichierPresent(TBaseXiSco* B, uint32_t ANumero, bool AValeur) {
  // The record is read, one field changed and the whole record written back, so nothing may change
  // the template between the read and the write. An unchanged flag writes nothing, which keeps
  // repeated reads of a document from modifying the table.
  TXiLettreType* t = B->XiLettreType();
  TypeLettreType r;
  t->LireExistant(ANumero, r);
  if (r.FichierPresent == AValeur) return;
  r.FichierPresent = AValeur;
  t->Modifier(ANumero, r);
}

// A remote call's own transaction rolls back after a failed read, taking
// the cleared flag with it: the flag is cleared again once it has ended.
void MarquerAbsentApresTransaction(TBaseXiSco* B, uint32_t ANumero) {
  // The base and the number are captured by value because the action runs after the caller has
  // returned. It opens its own transaction, the earlier one having ended. As the lambda is
  // noexcept, an exception leaving it would end the program, hence the catch of everything.
  auto LMarquer = [B, ANumero]() noexcept {
    try {
      TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
      MarquerFichierPresent(B, ANumero, false);
      LPortee.Valider();
    } catch (...) {
      // The template went meanwhile: nothing left to mark.
    }
  };
  // The key carries the template's number: a failure on template 12 registers
  // "LettreType.FichierAbsent.12", so two templates that fail in one transaction have distinct
  // keys.
  AjouterActionApresTransaction(B, u"LettreType.FichierAbsent." + U(std::to_string(ANumero)),
                                LMarquer);
}

// The document replaced by AFlux (only the file on disk with
// AFichierPhysiqueSeulement), the file then present.
void RemplacerDocument(TBaseXiSco* B, uint32_t ANumero, const TFluxSerialisable* AFlux,
                       bool AFichierPhysiqueSeulement) {
  // The stream is required first, so a call without one stops before the template is read.
  ExigerFlux(AFlux);
  const TypeLettreType r = B->XiLettreType()->Article(ANumero);
  // The flag comes after the file: if the files' service throws, control never reaches the marking
  // and the flag keeps its former value.
  ServiceRequis<IServiceFichierExterne>(B)->ModifierFichier(r.NumeroFichierExterne, AFlux,
                                                            AFichierPhysiqueSeulement);
  MarquerFichierPresent(B, ANumero, true);
}

// Replaces the plain field write because one call changes three things: the name held by the
// external file, the template's label and its presence flag.
void ModifierNomFichier(TAppelDeclare& a) {
  TXiLettreType* t = a.Base->XiLettreType();
  const UString& LNom = Parametre<UString>(a, u"ANomFichier");
  // The name is checked before the template itself, so a bad name is refused even when the
  // template could not be modified either.
  ControlerNomFichierLettre(LNom);
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  TypeLettreType r;
  // This copy is written back whole at the end. It is read before the rename, so anything the
  // files' service changed in the template's own record meanwhile would be overwritten.
  t->LireExistant(a.Numero, r);
  ServiceRequis<IServiceFichierExterne>(a.Base)->ModifierNomFichier(r.NumeroFichierExterne, LNom,
                                                                    true);
  // The label is set only once the rename has gone through; a refused rename leaves the template's
  // record as it was.
  r.Libelle = Parametre<UString>(a, u"ALibelle");
  r.FichierPresent = true;
  t->Modifier(a.Numero, r);
}

// The caller chooses through AFichierPhysiqueSeulement whether only the file on disk changes; the
// existence of the template is verified first because RemplacerDocument reads its article
// directly.
void ModifierStreamFichier(TAppelDeclare& a) {
  TCustomXi::VerifierArticleExiste(a.Base->XiLettreType(), a.Numero, false);
  RemplacerDocument(a.Base, a.Numero, Parametre<const TFluxSerialisable*>(a, u"AStreamFichier"),
                    Parametre<bool>(a, u"AFichierPhysiqueSeulement"));
}

// Does in two steps what the other setter leaves to a parameter: the file on disk first, with the
// physical-only option, then the external file's record from the same stream. If the disk write
// throws, the record is not touched.
void ModifierEnregistrementStreamFichier(TAppelDeclare& a) {
  TCustomXi::VerifierArticleExiste(a.Base->XiLettreType(), a.Numero, false);
  const TFluxSerialisable* f = Parametre<const TFluxSerialisable*>(a, u"AStreamFichier");
  RemplacerDocument(a.Base, a.Numero, f, true);
  ServiceRequis<IServiceFichierExterne>(a.Base)->ModifierEnregistrement(
      a.Base->XiLettreType()->Article(a.Numero).NumeroFichierExterne, f);
}

// The shipped version of the template's file name (kind 11) written as its
// document; nothing else of the template changes.
void RestaurerLettreOriginale(TAppelDeclare& a) {
  // An unknown template number is refused here, before any folder is looked at.
  TypeLettreType r;
  a.Base->XiLettreType()->LireExistant(a.Numero, r);
  TXiFichierExterne* tf = a.Base->XiFichierExterne();
  // A missing folder of originals and a missing original have separate results, so the caller can
  // tell an installation without originals from a single letter that has none.
  const UString LRacine = tf->GetRepertoireRacineGenre(GFEX_Original);
  if (LRacine.empty() || !TPath::Exists(LRacine))
    throw EResultat(Nouveau<TResultatRepertoireLettresOriginalesInexistant>());
  std::string LContenu;
  // The relative path comes from the external file's record and is reduced to the bare name, since
  // originals are looked up directly under their root. A template whose external file record does
  // not exist yields an empty name, refused just below.
  const UString LNom = NomSansDossier(tf->ArticleExiste(r.NumeroFichierExterne)
                                          ? tf->Article(r.NumeroFichierExterne).CheminRelatif
                                          : UString());
  // The empty name must be tested first: joined to the root it would designate no file. The
  // evaluation stops there, so neither the path check nor the read is tried.
  if (LNom.empty() || !LireFichierEntier(VersUtf8(TPath::CheminVerifie(LRacine, LNom)), LContenu))
    throw EResultat(Nouveau<TResultatLettreOriginaleInexistante>());
  // The stream is local and dies on return, so it is only lent to the replacement. Passing false
  // means the change is not limited to the file on disk.
  TFluxSerialisable LFlux;
  LFlux.Octets().assign(LContenu.begin(), LContenu.end());
  RemplacerDocument(a.Base, a.Numero, &LFlux, false);
}

// Before the template goes: the templates that it follows lose their
// follow-up, the records that name it get letter 0 through their services
// (each failure absorbed; a record left naming it makes its table refuse
// the deletion).
void DetacherLettreType(TAppelDeclare& a) {
  // Runs before each deletion, single or in a table, while the template is still readable; its
  // ident could not be looked up afterwards.
  TBaseXiSco* B = a.Base;
  const uint32_t N = a.Numero;
  // Two keys are in play. Follow-up links hold the template's ident, hence GetIdent(N), while the
  // other records hold its number N. With templates A followed by B followed by C, deleting B sets
  // A's follow-up to 0 and does not join A to C.
  IPtr<IServiceLettreType> s = ServiceRequis<IServiceLettreType>(B);
  for (uint32_t p : B->XiLettreType()->ListerModelesPrecedents(B->XiLettreType()->GetIdent(N)))
    s->ModifierIdentLettreTypeSuivante(p, 0);
  // The matching articles are gathered into a separate list before any setter runs, because the
  // setters change the very field being searched. The services are asked for inside AOperation, so
  // one whose table has no matching record is not requested at all.
  const auto Detacher = [&](TXiClientServeur_* ATable, const char16_t* AChamp, auto AOperation) {
    const std::vector<uint32_t> l = ArticlesDontChampVaut(ATable, AChamp, N);
    if (!l.empty()) AOperation(l);
  };
  // Each table setter below gets this option and its returned result is not looked at, so one
  // refusing record does not keep the others from being cleared.
  constexpr TypeOptionOperationTableau c = OOT_ContinuerSiErreur;
  Detacher(B->XiLettreEnvoyee(), u"NumeroLettreType", [&](const std::vector<uint32_t>& l) {
    ServiceRequis<IServiceLettreEnvoyee>(B)->ModifierLettreTypeTableau(l, 0, c);
  });
  // An absence can name the template in two fields, for the family of setters on NumeroLettreType
  // and for NumeroLettreTypeEntreprise. Each field has its own search and setter, so a record that
  // names it in both is cleared twice, once per field.
  Detacher(B->XiAbsenceEleve(), u"NumeroLettreType", [&](const std::vector<uint32_t>& l) {
    ServiceRequis<IServiceAbsenceEleve>(B)->ModifierLettreTypeTableau(l, 0, c);
  });
  Detacher(B->XiAbsenceEleve(), u"NumeroLettreTypeEntreprise", [&](const std::vector<uint32_t>& l) {
    ServiceRequis<IServiceAbsenceEleve>(B)->ModifierLettreTypeEntrepriseTableau(l, 0, c);
  });
  Detacher(B->XiAbsenceInternat(), u"NumeroLettreType", [&](const std::vector<uint32_t>& l) {
    ServiceRequis<IServiceAbsenceInternat>(B)->ModifierLettreTypeTableau(l, 0, c);
  });
  Detacher(B->XiAbsenceRepas(), u"NumeroLettreType", [&](const std::vector<uint32_t>& l) {
    ServiceRequis<IServiceAbsenceRepas>(B)->ModifierLettreTypeTableau(l, 0, c);
  });
  Detacher(B->XiMotifAbsenceEleve(), u"NumeroLettreType", [&](const std::vector<uint32_t>& l) {
    ServiceRequis<IServiceMotifAbsenceEleve>(B)->ModifierLettreTypeTableau(l, 0, c);
  });
  Detacher(B->XiMotifRetard(), u"NumeroLettreType", [&](const std::vector<uint32_t>& l) {
    ServiceRequis<IServiceMotifRetard>(B)->ModifierLettreTypeTableau(l, 0, c);
  });
  Detacher(B->XiNaturePunition(), u"NumeroLettreType", [&](const std::vector<uint32_t>& l) {
    ServiceRequis<IServiceNaturePunition>(B)->ModifierLettreTypeTableau(l, 0, c);
  });
  Detacher(B->XiNatureSanction(), u"NumeroLettreType", [&](const std::vector<uint32_t>& l) {
    ServiceRequis<IServiceNatureSanction>(B)->ModifierLettreTypeTableau(l, 0, c);
  });
  Detacher(B->XiPunition(), u"NumeroLettreType", [&](const std::vector<uint32_t>& l) {
    ServiceRequis<IServicePunition>(B)->ModifierLettreTypeTableau(l, 0, c);
  });
  // Late arrivals have the same pair of fields as absences and need the same two passes.
  Detacher(B->XiRetard(), u"NumeroLettreType", [&](const std::vector<uint32_t>& l) {
    ServiceRequis<IServiceRetard>(B)->ModifierLettreTypeTableau(l, 0, c);
  });
  Detacher(B->XiRetard(), u"NumeroLettreTypeEntreprise", [&](const std::vector<uint32_t>& l) {
    ServiceRequis<IServiceRetard>(B)->ModifierLettreTypeEntrepriseTableau(l, 0, c);
  });
  Detacher(B->XiSanction(), u"NumeroLettreType", [&](const std::vector<uint32_t>& l) {
    ServiceRequis<IServiceSanction>(B)->ModifierLettreTypeTableau(l, 0, c);
  });
  Detacher(B->XiSuiviAbsenceRetard(), u"NumeroLettreType", [&](const std::vector<uint32_t>& l) {
    ServiceRequis<IServiceSuiviAbsenceRetard>(B)->ModifierLettreTypeTableau(l, 0, c);
  });
  // A new table that stores a template's number needs its own Detacher call in this function,
  // otherwise its records keep the number when a template is deleted.
  Detacher(B->XiSuiviStage(), u"NumeroLettreType", [&](const std::vector<uint32_t>& l) {
    ServiceRequis<IServiceSuiviStage>(B)->ModifierLettreTypeTableau(l, 0, c);
  });
}

// After the record: its file, a missing one on disk accepted.
void SupprimerFichierLettreType(TAppelDeclare& a) {
  // The number is taken from the record carried by the call, not from the table, since the
  // template has already gone. A zero number or one without an article means there is no file to
  // delete, and the deletion still succeeds.
  const uint32_t f = static_cast<TypeLettreType*>(a.Enregistrement)->NumeroFichierExterne;
  if (f != 0 && a.Base->XiFichierExterne()->ArticleExiste(f))
    ServiceRequis<IServiceFichierExterne>(a.Base)->SupprimerFichier(f, true);
}

// The stored enumerations within their range ("Valeur hors limites").
void ControlerEnumeres(TAppelDeclare& a) {
  // The converted values are thrown away: the conversion is called for its refusal of an ordinal
  // out of range. Both fields are checked whichever one is being changed, before the record is
  // written.
  const TypeLettreType& r = *static_cast<const TypeLettreType*>(a.Enregistrement);
  EntierDeEnumere(r.OrigineCreation);
  EntierDeEnumere(r.Categorie);
}

// Holds the operations that the declaration cannot express as a field write or a hook. The
// non-applicable bases provide the remaining methods of both interfaces, so only the two overrides
// below have a body here.
class TMethodesLettreType : public TObjetInterfacable,
                            public TNonApplicable_IServiceLettreTypeCP,
                            public TNonApplicable_IServiceLettreType {
 public:
  TS_CLASSE(TMethodesLettreType, TObjetInterfacable)
  TS_INTERFACES(IServiceLettreType, IServiceLettreTypeCP)
  explicit TMethodesLettreType(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // The file first (the name checked, kind 2), then the template naming it.
  void Creer(const UString& ANomFichier, const TFluxSerialisable*& AStreamFichier,
             const TypeOrigineCreationLettreType& AOrigineCreation, const UString& ALibelle,
             const TypeCategorieMessage& ACategorie, uint32_t AIdentLettreTypeSuivante,
             uint32_t ADelaiLettreTypeSuivante, TDateTime ADateCreation,
             const TypeGenreIndividu& AGenreDestinataire, const TypeGenreIndividu& AGenreCible,
             bool AProposeeParDefaut, const TypeProduitsMessage& AProduitsUtilisateurs,
             const TypeOptionsVisibiliteMessage& AOptionsVisibilite,
             uint32_t& ANumeroCree) override {
    // The output is zeroed first and filled only after the transaction is validated, so a caller
    // that catches a failure reads 0 and not the number of a template that was rolled back.
    ANumeroCree = 0;
    // An empty name is treated as a missing document and gets the same refusal as a null stream.
    if (ANomFichier.empty()) ExigerFlux(nullptr);
    ExigerFlux(AStreamFichier);
    // The name is checked before the transaction opens, so a refusal has nothing to undo.
    ControlerNomFichierLettre(ANomFichier);
    TXiLettreType* t = B->XiLettreType();
    TypeLettreType r;
    // Defaults first, then the call's values over them; a field added to the record later keeps
    // its default here until it is assigned explicitly.
    t->ValeursParDefaut(r);
    // The round trip through the ordinal gives back the same value; it is there to refuse one out
    // of range. The category and both kinds of individual go through it too.
    r.OrigineCreation =
        EnumereDeEntier<TypeOrigineCreationLettreType>(EntierDeEnumere(AOrigineCreation));
    r.Libelle = ALibelle;
    r.Categorie = EnumereDeEntier<TypeCategorieMessage>(EntierDeEnumere(ACategorie));
    // The follow-up is an ident, not an article number; 0 means that no letter follows.
    r.IdentLettreTypeSuivante = AIdentLettreTypeSuivante;
    r.DelaiLettreTypeSuivante = ADelaiLettreTypeSuivante;
    r.DateCreation = ADateCreation;
    r.GenreDestinataire = EnumereDeEntier<TypeGenreIndividu>(EntierDeEnumere(AGenreDestinataire));
    r.GenreCible = EnumereDeEntier<TypeGenreIndividu>(EntierDeEnumere(AGenreCible));
    r.ProposeeParDefaut = AProposeeParDefaut;
    r.ProduitsUtilisateurs = AProduitsUtilisateurs;
    r.OptionsVisibilite = AOptionsVisibilite;
    // The flag may be set in advance because the template is written only if the file's creation
    // below succeeds.
    r.FichierPresent = true;
    r.EstExtrait = true;
    // A new template has no header. ModifierEntete sets one later, its link accepting 0 or an
    // existing header.
    r.NumeroEntete = 0;
    // Covers the file's record and the template together: leaving this scope without Valider, by
    // an exception for instance, undoes the table changes of both.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // The file must come first, as this call fills r.NumeroFichierExterne, which the template then
    // stores.
    ServiceRequis<IServiceFichierExterne>(B)->CreerFichier(ANomFichier, GFEX_Courrier,
                                                           AStreamFichier, r.NumeroFichierExterne);
    const uint32_t n = t->CreerArticle(r);
    LPortee.Valider();
    ANumeroCree = n;
  }

  // Every template the table lets go, the protected ones left out.
  IPtr<IResultat> SupprimerToutes(const TypeOptionOperationTableau& AOption) override {
    // The deletable numbers are listed before anything is deleted, so the table is not walked
    // while it shrinks.
    TXiLettreType* t = B->XiLettreType();
    std::vector<uint32_t> l;
    for (uint32_t n : t->GetNumerosArticles())
      if (t->PeutSupprimer(n)) l.push_back(n);
    // The deletion goes through the service and not the table, so that each template gets its
    // detachment before and its file deletion after.
    return ServiceRequis<IServiceLettreType>(B)->SupprimerTableau(l, AOption);
  }

 private:
  // Borrowed, not owned: the base has to outlive this object.
  TBaseXiSco* B;
};

// The server's read of a template's document.
class TMethodesLettreTypeServeur : public TObjetInterfacable,
                                   public TNonApplicable_IServiceLettreTypeServeur {
 public:
  TS_CLASSE(TMethodesLettreTypeServeur, TObjetInterfacable)
  TS_INTERFACES(IServiceLettreTypeServeur)
  explicit TMethodesLettreTypeServeur(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // A failed read clears the presence flag and goes on; a read that
  // succeeds sets it.
  IPtr<IResultat> RecupererStreamFichier(uint32_t ANumero, TFluxSerialisable*& AStream) override {
    // Cleared before anything can throw, so a failed call leaves the caller a null stream and
    // nothing to free.
    AStream = nullptr;
    TypeLettreType r;
    B->XiLettreType()->LireExistant(ANumero, r);
    TFluxSerialisable* f = nullptr;
    try {
      ServiceRequis<IServiceFichierExterne>(B)->GetStreamFichier(r.NumeroFichierExterne, f);
    } catch (const Exception&) {
      // Clears the flag at once for whoever reads it in the current transaction; the action
      // registered next covers the case where that transaction is undone. The original exception
      // then goes on to the caller.
      MarquerFichierPresent(B, ANumero, false);
      MarquerAbsentApresTransaction(B, ANumero);
      throw;
    }
    // Ownership is taken before the flag is written: should that write throw, the stream is freed.
    // Only the release at the end passes it to the caller.
    std::unique_ptr<TFluxSerialisable> LFlux(f);
    MarquerFichierPresent(B, ANumero, true);
    AStream = LFlux.release();
    return nullptr;
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_lettre_type

const TDeclarationService& DeclarationServiceLettreType() {
  using namespace service_lettre_type;
  using enum TypeOperationDeclaree;
  // For fields stored as enumerations: the range check runs before the write, on the record that
  // carries the new value.
  auto Enumere = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Champ = AChamp, .Avant = &ControlerEnumeres};
  };
  // The field is named where the method's name does not give it, as ModifierEntete writes
  // NumeroEntete. The last argument false turns the default check off.
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp = u"", bool AControle = true) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .ControlerParDefaut = AControle};
  };
  // Here the hook does the whole write, so it must make its own existence or modifiable checks.
  auto Propre = [](const char16_t* AMethode, THookDeclare AHook) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Remplacer = std::move(AHook)};
  };
  // Built on the first call and shared afterwards. Both deletions must keep the same pair of
  // hooks, or a deletion in a table would leave links or files that a single one removes.
  static const TDeclarationService d{
      .Nom = u"TServiceLettreType",
      .Interface = IServiceLettreType::IID,
      .Table = &LettresTypes,
      .Operations = {Propre(u"ModifierNomFichier", &ModifierNomFichier),
                     Propre(u"ModifierStreamFichier", &ModifierStreamFichier),
                     Propre(u"ModifierEnregistrementStreamFichier",
                            &ModifierEnregistrementStreamFichier),
                     Champ(u"ModifierLibelle"),
                     Enumere(u"ModifierOrigineCreation", u"OrigineCreation"),
                     Champ(u"ModifierIdentLettreTypeSuivante", u"", false),
                     Champ(u"ModifierDelaiLettreTypeSuivante", u"", false),
                     Champ(u"ModifierProposeeParDefaut", u"", false),
                     {.Methode = u"ModifierProposeeParDefautTableau",
                      .Genre = Modification,
                      .Champ = u"ProposeeParDefaut",
                      .Tableau = true,
                      .EchecsResultatsSeuls = true,
                      .ControlerParDefaut = false},
                     Champ(u"ModifierFichierPresent", u"", false),
                     Champ(u"ModifierEntete", u"NumeroEntete"),
                     Propre(u"RestaurerLettreOriginale", &RestaurerLettreOriginale),
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &DetacherLettreType,
                      .Apres = &SupprimerFichierLettreType},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .EchecsResultatsSeuls = true,
                      .Avant = &DetacherLettreType,
                      .Apres = &SupprimerFichierLettreType},
                     Enumere(u"ModifierCategorie", u"Categorie")},
      .Liens = {{u"ModifierEntete", u"ANumeroEntete", &Entetes, TypeControleLien::ZeroOuExistant}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesLettreType>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceLettreType);

const TDeclarationService& DeclarationServiceLettreTypeServeur() {
  using namespace service_lettre_type;
  // The link has the template's number checked against the table for the remote call; the method
  // still reads through LireExistant for itself.
  static const TDeclarationService d{
      .Nom = u"TServiceLettreTypeServeur",
      .Interface = IServiceLettreTypeServeur::IID,
      .Table = &LettresTypes,
      .Liens = {{u"RecupererStreamFichier", u"ANumeroLettreType", &LettresTypes}},
      .AutorisationsSpeciales = {{u"RecupererStreamFichier", 12}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesLettreTypeServeur>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceLettreTypeServeur);

}  // namespace tessaron
