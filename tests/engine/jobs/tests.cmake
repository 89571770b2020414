kelp_tests(engine_jobs_tests engine/jobs DEPS kelp_engine_jobs)
