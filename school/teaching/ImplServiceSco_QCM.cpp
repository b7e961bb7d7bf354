// The quizzes (IServiceQCM) and the read of their content by a client
// (IServiceQCMServeur). A quiz's content is an external file of the owner's
// folder; its label is unique for its owner; a publisher's quiz is never
// private and only a publisher's may be paying. A whole record from a
// caller keeps the quiz's file and paying status; an installation's file
// name is one name component. A deletion takes the quiz's runs, then the
// record, then its file. The quiz model reaches the
// base through TStockageQCMBase. Main thread only.
#include "school/teaching/ImplServiceSco_QCM.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Guid.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ExceptionsQCM.h"
#include "school/interfaces/grading/ServiceSco_ExecutionQCM.h"
#include "school/interfaces/grading/ServiceSco_QCM.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/teaching/DocumentQCM.h"
#include "school/teaching/MelangeQuestionnaire.h"

namespace tessaron {

namespace modele_qcm_base {

IAleatoireQCM* GAleatoireServicesQCM = nullptr;

TContexteQuestionnaire ContexteBase(TBaseXiSco* B, IStockageQCM* AStockage) {
  TContexteQuestionnaire c;
  c.QCMs = B->XiQCM();
  c.Executions = B->XiExecutionQCM();
  c.Stockage = AStockage;
  c.RequetesExecution = B->RequetesExecutionQCM();
  c.Aleatoire = GAleatoireServicesQCM;
  c.InhiberChiffrement = OptionsNebrix().InhiberChiffrementQCM;
  c.Cle = CleChiffrementQCM();
  c.LibelleMatiere = [B](uint32_t n) {
    const TypeMatiere* m = B->XiMatiere()->TrouverArticle(n);
    return m ? m->Libelle : UString();
  };
  c.LibelleNiveau = [B](uint32_t n) {
    const TypeNiveau* m = B->XiNiveau()->TrouverArticle(n);
    return m ? m->Libelle : UString();
  };
  return c;
}

std::unique_ptr<TFluxSerialisable> Flux(const std::vector<uint8_t>& AOctets) {
  auto f = std::make_unique<TFluxSerialisable>();
  f->Octets() = AOctets;
  return f;
}

}  // namespace modele_qcm_base

using namespace modele_qcm_base;

// --- The model's store.

bool TStockageQCMBase::RecupererContenu(uint32_t AQCM, std::vector<uint8_t>& AContenu) {
  const TypeQCM* q = B->XiQCM()->TrouverArticle(AQCM);
  if (!q || !q->NumeroFichierExterne) return false;
  TFluxSerialisable* f = nullptr;
  try {
    ServiceRequis<IServiceFichierExterne>(B)->GetStreamFichier(q->NumeroFichierExterne, f);
  } catch (const Exception&) {
    delete f;
    return false;
  }
  const std::unique_ptr<TFluxSerialisable> LFlux(f);
  if (!LFlux) return false;
  AContenu = LFlux->Octets();
  return true;
}

bool TStockageQCMBase::ModifierContenu(uint32_t AQCM, const std::vector<uint8_t>& AContenu) {
  const std::unique_ptr<TFluxSerialisable> f = Flux(AContenu);
  const TFluxSerialisable* p = f.get();
  try {
    ServiceRequis<IServiceQCM>(B)->ModifierContenuSurLeServeur(AQCM, p);
  } catch (const Exception&) {
    return false;
  }
  return true;
}

bool TStockageQCMBase::Modifier(uint32_t AQCM, const TypeQCM& AEnregistrement) {
  TypeQCM q = AEnregistrement;
  try {
    ServiceRequis<IServiceQCM>(B)->Modifier(AQCM, q);
  } catch (const Exception&) {
    return false;
  }
  return true;
}

uint32_t TStockageQCMBase::Creer(const TypeQCM& q, const std::vector<uint8_t>& AContenu) {
  const std::unique_ptr<TFluxSerialisable> f = Flux(AContenu);
  const TFluxSerialisable* p = f.get();
  uint32_t n = 0;
  try {
    ServiceRequis<IServiceQCM>(B)->Creer(
        q.Libelle, q.GenreAuteur, q.NumeroAuteur, q.GenreProprietaire, q.NumeroProprietaire, p,
        q.NumeroMatiere, q.NumeroNiveau, q.StatutPrive, q.AutoriserLaNavigation,
        q.ModeDiffusionCorrige, q.DureeMaxQCM, q.MelangerLesQuestions, q.MelangerLesReponses,
        q.RessentiRepondant, q.NombreQuestionsSoumises, q.NombreQuestionsTotal, n);
  } catch (const Exception&) {
    return 0;
  }
  return n;
}

uint32_t TStockageQCMBase::CreerPourCopie(uint32_t AQCM, TypeGenreProprietaireQuestionnaire AGenre,
                                          uint32_t AProprietaire) {
  uint32_t n = 0;
  try {
    ServiceRequis<IServiceQCM>(B)->CreerPourCopieQCM(AQCM, AGenre, AProprietaire, n);
  } catch (const Exception&) {
    return 0;
  }
  return n;
}

TQuestionnaireBase::TQuestionnaireBase(TBaseXiSco* ABase)
    : FStockage(ABase), FModele(ContexteBase(ABase, &FStockage)) {}

TSourceAleatoireServicesQCM::TSourceAleatoireServicesQCM(IAleatoireQCM& ASource)
    : FAncienne(GAleatoireServicesQCM) {
  GAleatoireServicesQCM = &ASource;
}
TSourceAleatoireServicesQCM::~TSourceAleatoireServicesQCM() {
  GAleatoireServicesQCM = FAncienne;
}

namespace service_qcm {

// The kind of the external files of quizzes.
constexpr uint32_t KGenreFichierQCM = 12;
// A label this long or longer is cut to KLongueurLibelleCoupe characters.
constexpr size_t KLongueurLibelleMax = 256;
constexpr size_t KLongueurLibelleCoupe = 254;

constexpr auto& QCMs = TableSco<&TBaseXiSco::XiQCM>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;

IPtr<IServiceQCM> Moi(TBaseXiSco* B) {
  return ServiceRequis<IServiceQCM>(B);
}

// A teacher, a staff member or a publisher that exists.
void VerifierPersonne(TBaseXiSco* B, TypeGenreProprietaireQuestionnaire AGenre, uint32_t ANumero) {
  TCustomXi::VerifierArticleExiste(B->GenresAssoc()->Table(AGenre), ANumero, false);
}

// ALibelle cut when too long, then followed by " 1", " 2"... while the
// owner has a quiz of that label.
UString LibelleUnique(TBaseXiSco* B, TypeGenreProprietaireQuestionnaire AGenre,
                      uint32_t AProprietaire, UString ALibelle) {
  if (ALibelle.size() >= KLongueurLibelleMax) ALibelle.resize(KLongueurLibelleCoupe);
  UString r = ALibelle;
  for (int k = 1; B->XiQCM()->ChercherParLibelle(AGenre, AProprietaire, r); ++k)
    r = ALibelle + u" " + U(std::to_string(k));
  return r;
}

// A name given by an installation: one name component, neither "." nor
// "..", without separator or control character.
bool EstNomSimple(UStringView ANom) {
  if (ANom == u"." || ANom == u"..") return false;
  return std::ranges::none_of(ANom, [](char16_t c) {
    return c == u'/' || c == u'\\' || c == u':' || c < 0x20 || c == 0x7F;
  });
}

// The file name of a new quiz in the owner's folder: a new GUID, or the
// name an installation gives (AInstallation; none: a GUID) with the
// extension ".xml".
UString NomFichier(TBaseXiSco* B, TypeGenreProprietaireQuestionnaire AGenre, uint32_t AProprietaire,
                   bool AInstallation, UStringView ANomOriginal) {
  const UString LDossier = B->XiQCM()->DossierProprietaire(AGenre, AProprietaire);
  if (!AInstallation || ANomOriginal.empty()) return LDossier + NouveauGUID().VersTexte() + u".xml";
  if (!EstNomSimple(ANomOriginal))
    throw EArgumentInvalide(u"Nom de fichier de questionnaire invalide");
  UString LNom(ANomOriginal);
  const size_t e = LNom.rfind(u'.');
  if (e != UString::npos && e != 0) LNom.resize(e);
  // A second quiz of one installed file (a file split into several
  // quizzes) goes into a numbered subfolder: its name stays the file's.
  LNom += u".xml";
  UString r = LDossier + LNom;
  for (int k = 2; B->XiFichierExterne()->TrouverFichier(KGenreFichierQCM, r); ++k)
    r = LDossier + U(std::to_string(k)) + u"\\" + LNom;
  return r;
}

// AContenu stored as a new quiz file of the owner's folder (none: an empty
// file); its number.
uint32_t CreerFichierQCM(TBaseXiSco* B, TypeGenreProprietaireQuestionnaire AGenre,
                         uint32_t AProprietaire, const UString* ANomOriginal,
                         const TFluxSerialisable* AContenu) {
  const TFluxSerialisable LVide;
  if (!AContenu) AContenu = &LVide;
  uint32_t n = 0;
  ServiceRequis<IServiceFichierExterne>(B)->CreerFichier(
      NomFichier(B, AGenre, AProprietaire, ANomOriginal != nullptr,
                 ANomOriginal ? UStringView(*ANomOriginal) : UStringView()),
      KGenreFichierQCM, AContenu, n);
  return n;
}

// Creer and CreerDepuisInstallation: the record's label, statuses, date
// and file.
void PreparerCreation(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  TypeQCM& q = *static_cast<TypeQCM*>(AAppel.Enregistrement);
  VerifierPersonne(B, q.GenreAuteur, q.NumeroAuteur);
  VerifierPersonne(B, q.GenreProprietaire, q.NumeroProprietaire);
  if (q.GenreAuteur == GPQ_Editeur) q.StatutPrive = false;
  q.Libelle = LibelleUnique(B, q.GenreProprietaire, q.NumeroProprietaire, q.Libelle);
  q.StatutPayant = false;
  q.DateDeCreation = HeureCouranteModele();
  q.NumeroFichierExterne =
      CreerFichierQCM(B, q.GenreProprietaire, q.NumeroProprietaire,
                      static_cast<const UString*>(AAppel.Parametre(u"ANomOriginal")),
                      Parametre<TFluxSerialisable*>(AAppel, u"AStream"));
}

// The whole record as sent but the file and the paying status, which are
// the server's (kept from the stored record), and the number of questions
// as the quiz's file holds them; the model comes back with the quiz's Ident.
void ModifierQCM(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  TypeQCM& LEnvoye = *static_cast<TypeQCM*>(AAppel.Parametre(u"AQCM"));
  const TypeQCM& LStocke = B->XiQCM()->Article(AAppel.Numero);
  TypeQCM q = LEnvoye;
  q.Ident = LStocke.Ident;
  q.NumeroFichierExterne = LStocke.NumeroFichierExterne;
  q.StatutPayant = LStocke.StatutPayant;
  TQuestionnaireBase LModele(B);
  q.NombreQuestionsTotal = LModele->LireNombreQuestionsFichier(AAppel.Numero);
  B->XiQCM()->Modifier(AAppel.Numero, q);
  LEnvoye.Ident = q.Ident;
}

void ControlerPayant(TAppelDeclare& AAppel) {
  if (!Parametre<bool>(AAppel, u"APayant")) return;
  const TypeQCM& q = *static_cast<const TypeQCM*>(AAppel.Enregistrement);
  if (q.GenreAuteur != GPQ_Editeur || !AAppel.Base->XiQCMEditeur()->ArticleExiste(q.NumeroAuteur))
    throw EErreurPayantImpossible();
}

// The file rewritten, then the record with its questions counted again.
void ModifierContenu(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const TFluxSerialisable* f = Parametre<TFluxSerialisable*>(AAppel, u"AStream");
  if (!f) throw EArgumentInvalide(u"Questionnaire sans contenu");
  TypeQCM q = B->XiQCM()->Article(AAppel.Numero);
  ServiceRequis<IServiceFichierExterne>(B)->ModifierFichier(q.NumeroFichierExterne, f, false);
  Moi(B)->Modifier(AAppel.Numero, q);
}

void SupprimerExecutions(TAppelDeclare& AAppel) {
  const std::vector<uint32_t> l = AAppel.Base->XiExecutionQCM()->ExecutionsDeQCM(AAppel.Numero);
  if (!l.empty())
    ServiceRequis<IServiceExecutionQCM>(AAppel.Base)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

void SupprimerFichier(TAppelDeclare& AAppel) {
  const uint32_t f = static_cast<const TypeQCM*>(AAppel.Enregistrement)->NumeroFichierExterne;
  if (f && AAppel.Base->XiFichierExterne()->ArticleExiste(f))
    ServiceRequis<IServiceFichierExterne>(AAppel.Base)->SupprimerFichier(f, true);
}

class TMethodesQCM : public TObjetInterfacable, public TNonApplicable_IServiceQCM {
 public:
  TS_CLASSE(TMethodesQCM, TObjetInterfacable)
  TS_INTERFACES(IServiceQCM)
  explicit TMethodesQCM(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // The source's content in a file of the new owner's folder; its author,
  // label, subject, level, count and solutions; the run settings the
  // table's defaults. Nothing when the source or its file is missing.
  void CreerPourCopieQCM(uint32_t ANumeroQCMSource,
                         const TypeGenreProprietaireQuestionnaire& AGenreNouveauProprietaire,
                         uint32_t ANumeroNouveauProprietaire, uint32_t& ANumeroCree) override {
    const TypeQCM* s = B->XiQCM()->TrouverArticle(ANumeroQCMSource);
    if (!s || !s->NumeroFichierExterne ||
        !B->XiFichierExterne()->ArticleExiste(s->NumeroFichierExterne))
      return;
    VerifierPersonne(B, AGenreNouveauProprietaire, ANumeroNouveauProprietaire);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TFluxSerialisable* f = nullptr;
    ServiceRequis<IServiceFichierExterne>(B)->GetStreamFichier(s->NumeroFichierExterne, f);
    const std::unique_ptr<TFluxSerialisable> LContenu(f);
    TypeQCM q;
    B->XiQCM()->InitialiserArticle(&q);
    q.GenreAuteur = s->GenreAuteur;
    q.NumeroAuteur = s->NumeroAuteur;
    q.GenreProprietaire = AGenreNouveauProprietaire;
    q.NumeroProprietaire = ANumeroNouveauProprietaire;
    q.Libelle = LibelleUnique(B, q.GenreProprietaire, q.NumeroProprietaire, s->Libelle);
    q.NumeroMatiere = s->NumeroMatiere;
    q.NumeroNiveau = s->NumeroNiveau;
    q.NombreQuestionsTotal = s->NombreQuestionsTotal;
    q.Solutions = s->Solutions;
    q.DateDeCreation = HeureCouranteModele();
    q.NumeroFichierExterne =
        CreerFichierQCM(B, q.GenreProprietaire, q.NumeroProprietaire, nullptr, LContenu.get());
    const uint32_t n = B->XiQCM()->CreerArticle(q);
    LPortee.Valider();
    ANumeroCree = n;
  }

 private:
  TBaseXiSco* B;
};

class TMethodesQCMServeur : public TObjetInterfacable, public TNonApplicable_IServiceQCMServeur {
 public:
  TS_CLASSE(TMethodesQCMServeur, TObjetInterfacable)
  TS_INTERFACES(IServiceQCMServeur)
  explicit TMethodesQCMServeur(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // Read from disk and checked against the file's record.
  void RecupererContenuSurLeClient(uint32_t ANumeroQCM, TFluxSerialisable*& AStream) override {
    AStream = nullptr;
    TypeQCM q;
    B->XiQCM()->LireExistant(ANumeroQCM, q);
    ServiceRequis<IServiceFichierExterne>(B)->GetStreamFichier(q.NumeroFichierExterne, AStream);
  }

 private:
  TBaseXiSco* B;
};

std::vector<TOperationDeclaree> Operations() {
  using enum TypeOperationDeclaree;
  return {{.Methode = u"Creer",
           .Genre = Creation,
           .ParametresHorsChamps = {u"AStream"},
           .Avant = &PreparerCreation},
          {.Methode = u"CreerDepuisInstallation",
           .Genre = Creation,
           .ParametresHorsChamps = {u"ANomOriginal", u"AStream"},
           .Avant = &PreparerCreation},
          {.Methode = u"Modifier", .Genre = Modification, .Remplacer = &ModifierQCM},
          {.Methode = u"ModifierMatieres",
           .Genre = Modification,
           .Champ = u"NumeroMatiere",
           .Tableau = true},
          {.Methode = u"ModifierNiveaux",
           .Genre = Modification,
           .Champ = u"NumeroNiveau",
           .Tableau = true},
          {.Methode = u"ModifierStatuts",
           .Genre = Modification,
           .Champ = u"StatutPrive",
           .Tableau = true},
          {.Methode = u"ModifierStatutPayant", .Genre = Modification, .Avant = &ControlerPayant},
          {.Methode = u"ModifierContenuSurLeServeur",
           .Genre = Modification,
           .Remplacer = &ModifierContenu},
          {.Methode = u"Supprimer",
           .Genre = Suppression,
           .Avant = &SupprimerExecutions,
           .Apres = &SupprimerFichier},
          {.Methode = u"SupprimerTableau",
           .Genre = Suppression,
           .Tableau = true,
           .Avant = &SupprimerExecutions,
           .Apres = &SupprimerFichier}};
}

std::vector<TLienDeclare> Liens() {
  using enum TypeControleLien;
  std::vector<TLienDeclare> r;
  for (const char16_t* m : {u"Creer", u"CreerDepuisInstallation"}) {
    r.push_back({.Methode = m,
                 .Parametre = u"ANumeroMatiere",
                 .Table = &Matieres,
                 .Controle = ZeroOuExistant});
    r.push_back({.Methode = m,
                 .Parametre = u"ANumeroNiveau",
                 .Table = &Niveaux,
                 .Controle = ZeroOuExistant});
  }
  r.push_back({.Methode = u"ModifierMatieres",
               .Parametre = u"ANumeroMatiere",
               .Table = &Matieres,
               .Controle = ZeroOuExistant});
  r.push_back({.Methode = u"ModifierNiveaux",
               .Parametre = u"ANumeroNiveau",
               .Table = &Niveaux,
               .Controle = ZeroOuExistant});
  r.push_back({.Methode = u"CreerPourCopieQCM", .Parametre = u"ANumeroQCMSource", .Table = &QCMs});
  r.push_back({.Methode = u"CreerPourCopieQCM", .Parametre = u"ANumeroCree", .Table = &QCMs});
  return r;
}

std::vector<TLienGenreDeclare> LiensGenre() {
  const auto g = &InfoType<TypeGenreProprietaireQuestionnaire>;
  std::vector<TLienGenreDeclare> r;
  for (const char16_t* m : {u"Creer", u"CreerDepuisInstallation"}) {
    r.push_back({.Methode = m,
                 .Parametre = u"ANumeroAuteur",
                 .ParametreGenre = u"AGenreAuteur",
                 .TypeGenre = g});
    r.push_back({.Methode = m,
                 .Parametre = u"ANumeroProprietaire",
                 .ParametreGenre = u"AGenreProprietaire",
                 .TypeGenre = g});
  }
  r.push_back({.Methode = u"CreerPourCopieQCM",
               .Parametre = u"ANumeroNouveauProprietaire",
               .ParametreGenre = u"AGenreNouveauProprietaire",
               .TypeGenre = g});
  return r;
}

}  // namespace service_qcm

const TDeclarationService& DeclarationServiceQCM() {
  using namespace service_qcm;
  static const TDeclarationService d{.Nom = u"TServiceQCM",
                                     .Interface = IServiceQCM::IID,
                                     .Table = &QCMs,
                                     .Operations = Operations(),
                                     .Liens = Liens(),
                                     .LiensGenre = LiensGenre(),
                                     .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
                                       return Nouveau<TMethodesQCM>(b);
                                     }};
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceQCM);

const TDeclarationService& DeclarationServiceQCMServeur() {
  using namespace service_qcm;
  static const TDeclarationService d{
      .Nom = u"TServiceQCMServeur",
      .Interface = IServiceQCMServeur::IID,
      .Table = &QCMs,
      .AutorisationsSpeciales = {{u"RecupererContenuSurLeClient", 12}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesQCMServeur>(b);
      }};
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceQCMServeur);

}  // namespace tessaron
